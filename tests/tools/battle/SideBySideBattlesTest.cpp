// A battle is one object: two different campaign battles played tick by tick in turn, or on two
// threads at once, each end on the checksum it has when played alone.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "battle_setup/LevelMatch.h"
#include "tools/battle/campaign/LevelRun.h"
#include "tools/battle/players/Player.h"

namespace {

const Campaign::Shipped& Shipped() {
  static const Campaign::Shipped shipped = Campaign::Shipped::Load(FORTLINE_SOURCE_DIR "/content");
  return shipped;
}

// A campaign level with the bot, played a tick at a time. Levels 12 and 33 differ in map, mode,
// waves, loadout and player skills.
class BotBattle {
 public:
  explicit BotBattle(int level) {
    const Campaign::Shipped& s = Shipped();
    const Players::Loadout loadout = Players::SteadyLoadout(s.Content, s.Tables, level);
    battle_ = BattleSetup::MakeLevelBattle(s.Content, s.Tables, level, loadout.LevelBase);
    player_ = Players::MakePlayer("bot", loadout);
    battle_.Start();
  }
  void Tick() {
    player_->OnTick(battle_.Runner->Latest(), *battle_.Runner);
    battle_.Runner->Tick();
  }
  uint64_t Checksum() { return battle_.Runner->Latest().CalculateChecksum(); }

 private:
  BattleSetup::Battle battle_;
  std::unique_ptr<Players::Player> player_;
};

constexpr int Levels[2] = {11, 32};
constexpr int Ticks = 60 * 60;

uint64_t Alone(int level) {
  BotBattle battle(level);
  for (int t = 0; t < Ticks; ++t) battle.Tick();
  return battle.Checksum();
}

TEST(SideBySideBattles, InTurnAndOnTwoThreadsEachEndAsAlone) {
  const uint64_t alone[2] = {Alone(Levels[0]), Alone(Levels[1])};
  ASSERT_NE(alone[0], alone[1]);

  BotBattle first(Levels[0]), second(Levels[1]);
  for (int t = 0; t < Ticks; ++t) {
    first.Tick();
    second.Tick();
  }
  EXPECT_EQ(first.Checksum(), alone[0]);
  EXPECT_EQ(second.Checksum(), alone[1]);

  uint64_t threaded[2] = {};
  std::thread a([&] { threaded[0] = Alone(Levels[0]); });
  std::thread b([&] { threaded[1] = Alone(Levels[1]); });
  a.join();
  b.join();
  EXPECT_EQ(threaded[0], alone[0]);
  EXPECT_EQ(threaded[1], alone[1]);
}

}  // namespace
