// A first sighting as the bridge reports it on level 1: the popup stands the battle still; the
// player taps "Got it" and the enemy's portrait flies into the HUD button, which opens it again.
#include <filesystem>

#include "app/battle/BattleContent.h"
#include "app/battle/Bridge/EventHandle.h"
#include "app/battle/Waves/NewEnemyGui.h"
#include "app/framework/Popup/PopupIngameManager.h"
#include "platform/engine/headless/ScriptedRun.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"
#include "tests/app/battle/PlayerSkills/BattleOnScreen.h"

namespace {

using NewEnemyOnScreen = BattleOnScreenTest;

TEST_F(NewEnemyOnScreen, ThePopupPausesAndItsPortraitFliesToTheButton) {
  UntilPlaying();
  const auto* militia = BattleContent::Get().Content.Find<Sim::TroopStatsDataConfig>("battle/campaign/enemies/militia");
  ASSERT_NE(militia, nullptr);
  NewEnemySighting sighting;
  sighting.Troop = militia;
  sighting.Early = true;
  EventHandle::Instance()->OnNewEnemy.Raise(sighting);
  const long long now = game->FrameNumber();
  const std::filesystem::path out = std::filesystem::path(FORTLINE_BINARY_DIR) / "battle-ui";
  std::filesystem::create_directories(out);
  Engine::RunOptions options;
  options.game = game->Options();
  options.frames = now + 200;
  options.input = Write("got-it.txt", std::to_string(now + 60) + " tap-text \"Got it\"\n+120 tap 970 70\n");
  options.events = (out / "new-enemy-events.jsonl").string();
  options.shots = {{now + 40, (out / "new-enemy.png").string()}, {now + 110, (out / "new-enemy-notice.png").string()}};
  const int tick = GameFrontController::Instance()->Runner()->Latest().Number;
  Engine::ScriptedRun run(*game, options);
  game->SetDirector(&run);
  game->Run();
  EXPECT_EQ(run.Finish(), 0);

  int opened = 0, closed = 0;
  for (const std::string& line : Lines(options.events)) {
    if (line.find("NEW_ENEMY") == std::string::npos) continue;
    opened += line.find("popup_opened") != std::string::npos;
    closed += line.find("popup_closed") != std::string::npos;
  }
  EXPECT_EQ(opened, 2) << "the sighting, then the button";
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(NewEnemyGui::Instance()->NotiIcon->ActiveSelf() == false) << "the button's tap read the notice";
  EXPECT_EQ(NewEnemyGui::Instance()->IconNewEnemy->alpha, 1);
  // The battle stood still while the first popup was open: some 60 frames of 200 ran.
  EXPECT_LT(GameFrontController::Instance()->Runner()->Latest().Number - tick, 150);
}

}  // namespace
