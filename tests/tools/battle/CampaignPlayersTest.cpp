// The scripted players on shipped campaign levels: what each sends, and that a level played
// twice gives the same battle.
#include <gtest/gtest.h>

#include "battle_setup/Battle.h"
#include "battle_setup/LevelMatch.h"
#include "simulation/schema/GameSchema.h"
#include "tools/battle/campaign/LevelRun.h"
#include "tools/battle/campaign/ParallelPlay.h"
#include "battle_bot/Battlefield.h"
#include "tools/battle/players/Player.h"

namespace {

const Campaign::Shipped& Shipped() {
  static const Campaign::Shipped shipped = Campaign::Shipped::Load(FORTLINE_SOURCE_DIR "/content");
  return shipped;
}

// Plays `ticks` of a level with a player and answers the battlefield at the end.
struct Played {
  Players::Battlefield View;
  Sim::GameState State = Sim::GameState::NONE;
  int GoldMine = 0;
};

Played Play(int level, const char* kind, int ticks) {
  const Campaign::Shipped& s = Shipped();
  const Players::Loadout loadout = Players::SteadyLoadout(s.Content, s.Tables, level);
  BattleSetup::Battle battle = BattleSetup::MakeLevelBattle(s.Content, s.Tables, level, loadout.LevelBase);
  auto player = Players::MakePlayer(kind, loadout);
  battle.Start();
  for (int t = 0; t < ticks; ++t) {
    player->OnTick(battle.Runner->Latest(), *battle.Runner);
    battle.Runner->Tick();
  }
  Sim::Frame& f = battle.Runner->Latest();
  return {Players::Look(f), Sim::GlobalGameController(f).GameState, Sim::GlobalGameController(f).LevelGoldMine};
}

TEST(SteadyLoadout, GrowsWithTheCampaign) {
  const Campaign::Shipped& s = Shipped();
  const Players::Loadout first = Players::SteadyLoadout(s.Content, s.Tables, 0);
  const Players::Loadout last = Players::SteadyLoadout(s.Content, s.Tables, 39);
  ASSERT_FALSE(first.Deck.empty());
  EXPECT_GE(last.Deck.size(), first.Deck.size());
  EXPECT_GT(last.Deck.front().Level, first.Deck.front().Level);
  EXPECT_GE(last.Skills.size(), first.Skills.size());
  EXPECT_GE(last.LevelBase, first.LevelBase);
  EXPECT_FALSE(first.BuildSites.empty());
}

// A loadout without a key is chosen as if the key were not unlocked: the kind leaves the deck
// and another unlocked skill takes the slot when there is one.
TEST(SteadyLoadout, WithoutAKeyFillsTheSlotWithTheNextChoice) {
  const Campaign::Shipped& s = Shipped();
  const int last = 39;
  const Players::Loadout full = Players::SteadyLoadout(s.Content, s.Tables, last);
  ASSERT_FALSE(full.Skills.empty());
  const std::string dropped(UltiNameText(full.Skills.front().Name));
  const Players::Loadout lacking = Players::SteadyLoadout(s.Content, s.Tables, last, {"catapult", dropped});
  for (const Players::DeckTroop& troop : lacking.Deck) EXPECT_NE(troop.Key, "catapult");
  EXPECT_EQ(lacking.Deck.size() + 1, full.Deck.size());
  EXPECT_EQ(lacking.Skills.size(), full.Skills.size());
  for (const Players::SelectedSkill& skill : lacking.Skills) EXPECT_NE(UltiNameText(skill.Name), dropped);
  EXPECT_NO_THROW(Players::CheckLoadoutKeys(s.Tables, {"sword", "THUNDER_STORM"}));
  EXPECT_THROW(Players::CheckLoadoutKeys(s.Tables, {"dragon"}), std::invalid_argument);
}

TEST(ScriptedPlayers, IdleStartsPlayAndBuildsNothing) {
  const Played idle = Play(0, "idle", 60 * 40);
  EXPECT_EQ(idle.State, Sim::GameState::PLAY);
  EXPECT_TRUE(idle.View.Constructions.empty());
  EXPECT_TRUE(idle.View.OwnUnits.empty());
}

TEST(ScriptedPlayers, BotRaisesEverySiteAndTrainsTroops) {
  const Campaign::Shipped& s = Shipped();
  const size_t sites = Players::SteadyLoadout(s.Content, s.Tables, 0).BuildSites.size();
  const Played bot = Play(0, "bot", 60 * 60);
  EXPECT_EQ(bot.View.Constructions.size(), sites);
  EXPECT_FALSE(bot.View.OwnUnits.empty());
}

TEST(ScriptedPlayers, UnknownKindIsRefused) { EXPECT_THROW(Players::MakePlayer("clever", {}), std::invalid_argument); }

// The first, a middle and the last level, two minutes each: the same battle twice.
TEST(CampaignSweep, LevelsReplayToTheSameChecksum) {
  for (int level : {0, 19, 39}) {
    const Campaign::LevelOutcome a = Campaign::PlayLevel(Shipped(), level, "bot", 60 * 120);
    const Campaign::LevelOutcome b = Campaign::PlayLevel(Shipped(), level, "bot", 60 * 120);
    EXPECT_EQ(a.Checksum, b.Checksum) << "level " << level + 1;
    EXPECT_EQ(a.Ticks, b.Ticks);
    EXPECT_GT(a.GoldEarned, 0) << "level " << level + 1;
  }
}

// Worker processes give the outcomes of playing the levels one after another, in level order.
TEST(CampaignSweep, WorkersGiveTheSameOutcomesInOrder) {
  const std::vector<int> levels = {0, 19, 39};
  const auto play = [](int level) { return Campaign::PlayLevel(Shipped(), level, "bot", 60 * 30); };
  std::vector<size_t> arrivals;
  const auto alone = Campaign::PlayLevels(levels, 1, play, [](size_t, const Campaign::LevelOutcome&) {});
  const auto workers = Campaign::PlayLevels(
      levels, 2, play, [&](size_t index, const Campaign::LevelOutcome&) { arrivals.push_back(index); });
  ASSERT_EQ(workers.size(), levels.size());
  EXPECT_EQ(arrivals.size(), levels.size());
  for (size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(workers[i].Level, levels[i]);
    EXPECT_EQ(workers[i].Checksum, alone[i].Checksum) << "level " << levels[i] + 1;
  }
}

// The first, a middle and the last level played out: the bot wins them, the idle player loses them.
TEST(CampaignSweep, BotWinsAndIdleLosesTheFirstMiddleAndLastLevel) {
  for (int level : {0, 19, 39}) {
    const Campaign::LevelOutcome bot = Campaign::PlayLevel(Shipped(), level, "bot", 60 * 400);
    const Campaign::LevelOutcome idle = Campaign::PlayLevel(Shipped(), level, "idle", 60 * 400);
    EXPECT_EQ(bot.Result, Sim::GameResuilt::VICTORY) << "level " << level + 1;
    EXPECT_EQ(idle.Result, Sim::GameResuilt::DEFEAT) << "level " << level + 1;
  }
}

// Levels designed around one thing of the loadout: the bot wins them with its full loadout and
// loses them when the steady player lacks it (the slot filled as if it were not unlocked).
// The shortest of them; the sweep's --without runs show the others.
TEST(CampaignSweep, LevelsAreLostWithoutWhatDecidesThem) {
  const struct {
    int Level;  // 0-based
    const char* Lacking;
  } decided[] = {{15, "THUNDER_STORM"}};
  for (const auto& d : decided) {
    const Campaign::LevelOutcome full = Campaign::PlayLevel(Shipped(), d.Level, "bot", 60 * 300);
    const Campaign::LevelOutcome lacking = Campaign::PlayLevel(Shipped(), d.Level, "bot", 60 * 300, {d.Lacking});
    EXPECT_EQ(full.Result, Sim::GameResuilt::VICTORY) << "level " << d.Level + 1;
    EXPECT_EQ(lacking.Result, Sim::GameResuilt::DEFEAT) << "level " << d.Level + 1 << " without " << d.Lacking;
  }
}

}  // namespace
