// The battle stays still while any pausing popup is open: the settings opened with Esc, then a
// new enemy's popup over them; closing the new enemy's leaves the battle paused under the
// settings, and only closing those lets it run again.
#include "app/battle/BattleContent.h"
#include "app/battle/Waves/NewEnemyGui.h"
#include "app/framework/Popup/PausingPopups.h"
#include "app/framework/Popup/PopupIngameManager.h"
#include "platform/engine/Input.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"
#include "tests/app/battle/PlayerSkills/BattleOnScreen.h"

namespace {

using PausingPopupsInBattle = BattleOnScreenTest;

PUType TopKind() {
  PopupBase* top = PopupIngameManager::Instance()->Top();
  return top ? top->type : PUType::MAINMENU;
}

TEST_F(PausingPopupsInBattle, ClosingOnePausingPopupLeavesTheBattleStillUnderTheOther) {
  UntilPlaying();
  Engine::Input::QueueKey("Escape");
  game->RunFrames(20);
  ASSERT_EQ(TopKind(), PUType::SETTING);
  EXPECT_EQ(Engine::Time::TimeScale(), 0);
  const auto* militia = BattleContent::Get().Content.Find<Sim::TroopStatsDataConfig>("battle/campaign/enemies/militia");
  ASSERT_NE(militia, nullptr);
  NewEnemyGui::Instance()->OnNewEnemy(*militia, true);
  game->RunFrames(20);
  ASSERT_EQ(TopKind(), PUType::NEW_ENEMY);
  Engine::Input::QueueKey("Escape");  // the back action closes the top one
  game->RunFrames(20);
  EXPECT_EQ(TopKind(), PUType::SETTING);
  EXPECT_TRUE(PausingPopups::Paused());
  EXPECT_EQ(Engine::Time::TimeScale(), 0) << "the settings still hold the battle";
  const int tick = GameFrontController::Instance()->Runner()->Latest().Number;
  game->RunFrames(30);
  EXPECT_EQ(GameFrontController::Instance()->Runner()->Latest().Number, tick);
  Engine::Input::QueueKey("Escape");
  game->RunFrames(20);
  EXPECT_FALSE(PausingPopups::Paused());
  EXPECT_EQ(Engine::Time::TimeScale(), 1);
  game->RunFrames(30);
  EXPECT_GT(GameFrontController::Instance()->Runner()->Latest().Number, tick);
}

}  // namespace
