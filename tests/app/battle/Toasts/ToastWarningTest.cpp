// The big banner: the level's label at the intro's end, and the one warning of a battle.
#include "NoticesFixture.h"
#include "app/battle/Toasts/ToastWarning.h"
#include "simulation/schema/GameController.h"

namespace {

// Fills in the mode, phase and mode state and leaves the other fields at their defaults. The phase
// is narrowed to a byte.
Sim::GameController Battle(Sim::MapMode mode, int phase, Sim::ModeState state = Sim::ModeState::NONE) {
  Sim::GameController g;
  g.MapMode = mode;
  g.CurPhase = static_cast<Sim::byte>(phase);
  g.ModeState = state;
  return g;
}

TEST_F(NoticesTest, TheFirstLevelShowsNoLevelBanner) {
  ToastWarning& warning = *ToastWarning::Instance();
  manager->CurLevel = 0;
  warning.MessageMapMode();
  EXPECT_EQ(warning.LevelTxt->text, "");
  // CurLevel counts from 0 while the banner counts from 1, so 4 is shown as level 5.
  manager->CurLevel = 4;
  manager->MapMode = MapMode::Conquer;
  warning.MessageMapMode();
  EXPECT_EQ(warning.LevelTxt->text, "级别 5");
  EXPECT_EQ(warning.GoalTxt->text, warning.TitleMap[1]);
  Frames(30);
  EXPECT_EQ(warning.Toast->alpha, 1) << "the banner is up";
  Frames(240);
  EXPECT_EQ(warning.Toast->alpha, 0) << "and gone again";
}

TEST_F(NoticesTest, ADefenceBattleWarnsOfTheBossOnceAndNeverOfReinforcements) {
  ToastWarning& warning = *ToastWarning::Instance();
  // Phase 6 is the last quiet one and phase 7 brings the boss warning, so the two updates stand on
  // either side of the limit.
  warning.DoUpdate(Battle(Sim::MapMode::Defense, 6));
  EXPECT_FALSE(warning.BossWarning->ActiveSelf());
  warning.DoUpdate(Battle(Sim::MapMode::Defense, 7));
  EXPECT_TRUE(warning.BossWarning->ActiveSelf());
  Frames(100);
  EXPECT_FALSE(warning.BossWarning->ActiveSelf());
  // The same state warns of reinforcements on a battleground, as the next test shows. In defence
  // it leaves both the text and the index untouched, and phase 8 does not repeat the boss warning.
  warning.DoUpdate(Battle(Sim::MapMode::Defense, 8, Sim::ModeState::ENEMYWALLDENY));
  EXPECT_FALSE(warning.BossWarning->ActiveSelf());
  EXPECT_EQ(warning.ToastTxt->text, "");
  EXPECT_EQ(warning.IndexToast, TOASTWARNING::NONE);
}

TEST_F(NoticesTest, StandingEnemyWallsWarnOnTheFirstPlayingFrame) {
  const struct {
    Sim::ModeState State;
    int Phase;
    TOASTWARNING Shown;
  } cases[] = {{Sim::ModeState::ENEMYWALLDENY, 0, TOASTWARNING::PASSIVE},
               {Sim::ModeState::ENEMYWALLDENY | Sim::ModeState::WITHOUTWALL, 0, TOASTWARNING::NONE},
               {Sim::ModeState::ENEMYWALLDENY | Sim::ModeState::WITHOUTWALL, 7, TOASTWARNING::ACTIVE},
               {Sim::ModeState::NONE, 7, TOASTWARNING::ACTIVE}};
  for (const auto& c : cases) {
    ToastWarning& warning = *ToastWarning::Instance();
    // Every case uses the same banner instance, so the marks of the previous case are wiped;
    // otherwise the first-frame check would not run again.
    warning.IsFirstSet = false;
    warning.IndexToast = TOASTWARNING::NONE;
    warning.ToastTxt->text.clear();
    warning.DoUpdate(Battle(Sim::MapMode::BattleGround, c.Phase, c.State));
    EXPECT_EQ(warning.IndexToast, c.Shown) << "phase " << c.Phase;
    EXPECT_EQ(warning.ToastTxt->text, warning.ToastString[static_cast<std::size_t>(c.Shown)]) << "phase " << c.Phase;
  }
}

}  // namespace
