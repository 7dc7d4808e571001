// The content loader: the repository's content loads, and each kind of broken file gives
// one error naming the file, the field and the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "battle_setup/Battle.h"
#include "content/loader/ContentLoader.h"
#include "content/loader/MatchSetup.h"
#include "platform/sim/EntityPrototype.h"
#include "simulation/ConfigClasses.h"

namespace Content {
namespace {

namespace fs = std::filesystem;

// Pins values from the battle/test content, so editing those files means updating the numbers
// here. It follows references as well as plain fields, to show that both are resolved.
TEST(ContentLoader, RepositoryContentLoads) {
  LoadedContent content = LoadContent(fs::path(FORTLINE_SOURCE_DIR) / "content", BattleContent);
  const auto* game = content.Find<Sim::GameDataConfig>("battle/test/GameData");
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->TimeDefense, Sim::Fixed::FromInt(60));
  // The expected decimal goes through Parse, so the comparison is between exact fixed-point values
  // with no floating-point rounding.
  EXPECT_EQ(game->GoldConfig.TimeTriggers.at(1), Sim::Fixed::Parse("0.9"));
  // The asset's id is the one computed from its address, which lets code name an asset without
  // having loaded it.
  EXPECT_EQ(game->Id, AssetIdOfAddress("battle/test/GameData"));
  EXPECT_EQ(game->Path, "battle/test/GameData");

  const auto* orc = content.Find<Sim::TroopStatsDataConfig>("battle/test/Orc");
  ASSERT_NE(orc, nullptr);
  EXPECT_EQ(orc->race, Sim::Race::ORC);
  // References are held as ids, so the check is against the id of the target address.
  EXPECT_EQ(orc->AttackConfig.Id, content.IdOf("battle/test/UnitAttack"));
  // Stops the test here if the list is not of size one, because its first entry is read below.
  ASSERT_EQ(orc->Troop.size(), 1u);
  EXPECT_NE(content.Find<Sim::EntityPrototype>("battle/test/templates/Orc"), nullptr);
  EXPECT_EQ(orc->Troop[0].Id, content.IdOf("battle/test/templates/Orc"));
  EXPECT_EQ(content.Find<Sim::EntityPrototype>("battle/test/templates/Orc")->Components.size(),
            13u);  // with its state-machine agent

  const auto* match = content.Find<MatchSetup>("battle/test/Match");
  ASSERT_NE(match, nullptr);
  // The match asset is turned into the config and player that a battle starts from, and these
  // checks cover that step too.
  auto config = BattleSetup::AuthoredConfig(*match);
  EXPECT_EQ(config->Map, content.IdOf("battle/test/Map"));
  EXPECT_EQ(config->HealthConfigs.size(), 3u);
  EXPECT_EQ(BattleSetup::AuthoredPlayer(*match)->MapMode, 2);
}

// A small sound content set, and one broken variant of it per case.
class BrokenContent : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test runs going on at the same time out of each other's
    // directories.
    dir = fs::temp_directory_path() / ("fortline-content-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers from an interrupted run would be loaded along with this set.
    fs::remove_all(dir);
    // Barracks refers to Health, and Template is a different kind of asset, so cases can break a
    // reference by pointing it at nothing or at the wrong kind.
    files = {
        {"units/Health", R"({"class": "HeathCompConfigTroop", "fields": {"type": "TROOP", "Force": "0.5"}})"},
        {"units/Barracks",
         R"({"class": "SimpleConstructorConfig", "fields": {"HealthConfig": "units/Health", "posSpawn": [[1, 0, 2]]}})"},
        {"units/Template", R"({"class": "EntityPrototype", "components": {"HealthComp": {"MaxHealth": 10}}})"},
    };
  }
  void TearDown() override { fs::remove_all(dir); }

  // Kept apart from SetUp so that a test can change `files` first. It adds and overwrites but
  // deletes nothing, so an entry removed from the map after a write would stay on disk.
  void Write() {
    for (const auto& [address, text] : files) {
      fs::path p = dir / (address + ".json");
      // An address such as units/Health contains a directory, which opening the file would not
      // create.
      fs::create_directories(p.parent_path());
      // The temporary stream closes at the end of the statement, so the text is on disk before
      // anything loads it.
      std::ofstream(p) << text;
    }
  }

  fs::path dir;
  // Maps an asset's address to the JSON text of its file; the .json ending is added on writing.
  std::map<std::string, std::string> files;
};

TEST_F(BrokenContent, SoundSetLoads) {
  Write();
  LoadedContent content = LoadContent(dir);
  // The file's class is SimpleConstructorConfig, yet the lookup asks for ConstructorDataConfig and
  // must still find it.
  const auto* barracks = content.Find<Sim::ConstructorDataConfig>("units/Barracks");
  ASSERT_NE(barracks, nullptr);
  EXPECT_EQ(barracks->HealthConfig.Id, content.IdOf("units/Health"));
  // Points are written as [x, y, z], so [1, 0, 2] gives Z 2.
  EXPECT_EQ(barracks->posSpawn.at(0).Z, Sim::Fixed::FromInt(2));
  EXPECT_EQ(content.Find<Sim::HeathCompConfigTroop>("units/Health")->Force, Sim::Fixed::Parse("0.5"));
}

TEST_F(BrokenContent, EachBrokenFileGivesOneClearError) {
  // Address is both the file that gets replaced and the one the error must blame. An empty Field
  // means the fault belongs to the whole file, not to one entry.
  struct Case {
    const char* What;
    std::string Address;
    std::string Text;
    std::string Field;   // expected field
    std::string Reason;  // expected part of the reason
  };
  // Each case replaces one file of the sound set, so only one fault can be reported. Field is a
  // full path: posSpawn[0][1] is the second coordinate of the first point. The array case gives
  // eleven entries where ten fit.
  const Case cases[] = {
      {"bad JSON", "units/Health", R"({"class": "HeathCompConfigTroop", )", "", "is not valid JSON"},
      {"not an object", "units/Health", R"([1, 2])", "", "expected an object"},
      {"no class", "units/Health", R"({"fields": {}})", "class", "missing field"},
      {"unknown class", "units/Health", R"({"class": "HealthThing", "fields": {}})", "class",
       "no asset class is named"},
      {"missing field", "units/Health", R"({"class": "HeathCompConfigTroop", "fields": {"type": "TROOP"}})", "Force",
       "missing field"},
      {"unknown field", "units/Health",
       R"({"class": "HeathCompConfigTroop", "fields": {"type": "TROOP", "Force": 1, "Armour": 2}})", "Armour",
       "unknown field"},
      {"mistyped field", "units/Barracks",
       R"({"class": "SimpleConstructorConfig", "fields": {"HealthConfig": "units/Health", "posSpawn": [[1, true, 2]]}})",
       "posSpawn[0][1]", "expected a number"},
      {"bad decimal", "units/Health",
       R"({"class": "HeathCompConfigTroop", "fields": {"type": "TROOP", "Force": "1.2.3"}})", "Force",
       "is not a fixed-point number"},
      {"unknown enum value", "units/Health",
       R"({"class": "HeathCompConfigTroop", "fields": {"type": "HERO", "Force": 1}})", "type",
       "is not a HealthCompConfig value"},
      {"dangling reference", "units/Barracks",
       R"({"class": "SimpleConstructorConfig", "fields": {"HealthConfig": "units/Missing", "posSpawn": []}})",
       "HealthConfig", "which no content file defines"},
      {"reference of the wrong kind", "units/Barracks",
       R"({"class": "SimpleConstructorConfig", "fields": {"HealthConfig": "units/Template", "posSpawn": []}})",
       "HealthConfig", "where a HeathCompConfig is needed"},
      {"integer out of range", "units/Template",
       R"({"class": "EntityPrototype", "components": {"TroopStats": {"Level": 300}}})", "components.TroopStats.Level",
       "out of range"},
      {"unknown component", "units/Template", R"({"class": "EntityPrototype", "components": {"Armour": {}}})",
       "components.Armour", "no component type"},
      {"unknown component field", "units/Template",
       R"({"class": "EntityPrototype", "components": {"HealthComp": {"Armour": 1}}})", "components.HealthComp.Armour",
       "unknown field"},
      {"negative entity reference", "units/Template",
       R"({"class": "EntityPrototype", "components": {"HealthComp": {"EntityDmg": -1}}})",
       "components.HealthComp.EntityDmg", "index + 1"},
      {"too many array entries", "units/Template",
       R"({"class": "EntityPrototype", "components": {"SkillTrackingHitComp": {"EntityHit": [1,1,1,1,1,1,1,1,1,1,1]}}})",
       "components.SkillTrackingHitComp.EntityHit", "more than the 10"},
      {"body under the wrong key", "units/Health", R"({"class": "HeathCompConfigTroop", "components": {}})",
       "components", "unknown field"},
      {"zero id", "units/Health",
       R"({"class": "HeathCompConfigTroop", "id": 0, "fields": {"type": "TROOP", "Force": 1}})", "id", "positive"},
  };
  for (const Case& c : cases) {
    // Rebuilds the directory and the sound files for each case, so the broken text of the previous
    // one is gone. The framework's own SetUp and TearDown still run around the loop, which is
    // harmless because removing a missing directory is not an error.
    SetUp();
    files[c.Address] = c.Text;
    Write();
    try {
      LoadContent(dir);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.What << ": loaded";
    } catch (const ContentError& e) {
      // The reported path starts at the content directory's own name and not at the filesystem
      // root.
      EXPECT_EQ(e.File, dir.filename().string() + "/" + c.Address + ".json") << c.What;
      EXPECT_EQ(e.Field, c.Field) << c.What << ": " << e.what();
      // Only part of the reason is compared, which leaves the rest of the wording free to change.
      EXPECT_NE(e.Reason.find(c.Reason), std::string::npos) << c.What << ": " << e.what();
    }
    TearDown();
  }
}

TEST_F(BrokenContent, DuplicateIdsNameBothFiles) {
  files["units/Health"] = R"({"class": "HeathCompConfigTroop", "id": 77, "fields": {"type": "TROOP", "Force": 1}})";
  // Differs from units/Health in address and type but claims the same id, 77. Explicit ids can
  // clash even when the addresses do not.
  files["units/Other"] = R"({"class": "HeathCompConfigTroop", "id": 77, "fields": {"type": "ENEMY", "Force": 1}})";
  Write();
  try {
    LoadContent(dir);
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.Field, "id");
    EXPECT_NE(e.Reason.find("duplicate asset id 77"), std::string::npos) << e.what();
    // Both paths must be in the message. Which of the two files the error is filed under is left
    // open.
    EXPECT_NE(std::string(e.what()).find("units/Health.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("units/Other.json"), std::string::npos) << e.what();
  }
}

TEST_F(BrokenContent, UnsoundStateMachineGraphIsRefused) {
  // Each file is well formed and its references resolve, and Parent and ChildrenLinks agree, so
  // only the graph check can refuse the set. The root starts in ai/Child, which is nested under
  // ai/Top and listed after it.
  files["ai/Root"] =
      R"({"class": "HFSMRoot", "fields": {"InitialState": "ai/Child", "StatesLinks": ["ai/Top", "ai/Child"]}})";
  files["ai/Top"] =
      R"({"class": "HFSMState", "fields": {"Parent": null, "ChildrenLinks": ["ai/Child"], "OnEnterLinks": [],
                        "OnUpdateLinks": [], "OnExitLinks": [], "Transitions": []}})";
  files["ai/Child"] = R"({"class": "HFSMState", "fields": {"Parent": "ai/Top", "ChildrenLinks": [], "OnEnterLinks": [],
                          "OnUpdateLinks": [], "OnExitLinks": [], "Transitions": []}})";
  Write();
  try {
    LoadContent(dir);
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    // The fault is in how the states fit together, so the root's file is blamed and not that of a
    // single state.
    EXPECT_EQ(e.File, dir.filename().string() + "/ai/Root.json");
    EXPECT_NE(e.Reason.find("state-machine graph"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace Content
