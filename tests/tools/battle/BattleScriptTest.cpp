// The battle-script reader: malformed lines and unknown names are refused with their line.
#include <gtest/gtest.h>

#include "tools/battle/script/ScriptCommands.h"

namespace {

// Knows no asset and no construction.
class EmptyWorld : public BattleScript::ScriptWorld {
 public:
  // Throws for every name, so no command that has to look up an asset can be made in this world.
  Sim::AssetId Asset(std::string_view name) const override {
    throw BattleScript::ScriptError("no asset named \"" + std::string(name) + "\"");
  }
  Sim::EntityHandle Construction(int64_t) const override { return Sim::EntityHandle::None(); }
};

TEST(BattleScript, BadScriptsAreRejectedWithTheirLine) {
  // In turn: a tick lower than the one before, a tick that is no number, and a missing colon.
  EXPECT_THROW(BattleScript::ParseScript("10: pay 5\n5: pay 5\n"), BattleScript::ScriptError);
  EXPECT_THROW(BattleScript::ParseScript("ten: pay 5\n"), BattleScript::ScriptError);
  EXPECT_THROW(BattleScript::ParseScript("10 pay 5\n"), BattleScript::ScriptError);
  const EmptyWorld world;
  // These lines are well formed, so parsing must accept them; the refusal has to come from
  // MakeCommand. The last number is beyond the 32-bit range.
  auto lines = BattleScript::ParseScript(
      "1: build site=0 troop=nothing pos=0,0,0\n2: fly away\n3: buy site=900\n4: order sideways\n5: pay lots\n"
      "6: tutorial JUMP\n7: power strong\n8: spawn template=a health=b troop=c pos=0,0,0\n"
      "9: tutorial 99999999999\n");
  for (const auto& line : lines) {
    try {
      BattleScript::MakeCommand(line, world);
      ADD_FAILURE() << "line " << line.Number << " accepted";
    } catch (const BattleScript::ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("script line " + std::to_string(line.Number)), std::string::npos)
          << e.what();
    }
  }
}

TEST(BattleScript, TheBaseLevelIsSetOnceBeforeTheBattle) {
  auto lines = BattleScript::ParseScript("0: base 3\n0: state PLAY\n");
  // Takes the base line out of the script as well as answering its level, so only the state line
  // remains.
  EXPECT_EQ(BattleScript::TakeLevelBase(lines), 3);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines.front().Verb, "state");
  // In turn: not at tick 0, set twice, not a number, and a level out of range.
  for (const char* bad : {"5: base 3\n", "0: base 3\n0: base 4\n", "0: base many\n", "0: base 300\n"}) {
    auto script = BattleScript::ParseScript(bad);
    EXPECT_THROW(BattleScript::TakeLevelBase(script), BattleScript::ScriptError) << bad;
  }
}

}  // namespace
