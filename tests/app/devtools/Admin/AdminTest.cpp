// The developer panel's apply: the time scale a pause gives back, and the level of a map.
#include "app/devtools/Admin/Admin.h"

#include <gtest/gtest.h>

#include "app/framework/GameSpeed.h"
#include "app/framework/Popup/PausingPopups.h"
#include "platform/engine/Time.h"
#include "tests/app/framework/StoresOnScreen.h"

namespace {

// Opens the panel over the base fixture's stores, so a test only fills fields and calls Save().
class AdminTest : public StoresOnScreen {
 protected:
  void SetUp() override {
    StoresOnScreen::SetUp();
    admin = &game->GetWorld().CreateObject("Admin").AddComponent<Admin>();
    admin->OpenAdminTool();
  }
  // Save() can change the static GameSpeed::TimeScale, which would otherwise carry over into the
  // next test.
  void TearDown() override {
    GameSpeed::TimeScale = 1;
    StoresOnScreen::TearDown();
  }
  Admin* admin = nullptr;
};

// Has no behaviour of its own; it is only the holder passed to Hold and Release.
class Pause : public Engine::Component {};

// While the pause holds, the typed 2 goes to GameSpeed::TimeScale and the engine's scale stays 0.
// Release then hands the stored value to the engine.
TEST_F(AdminTest, ATimeScaleSetDuringAPauseIsWhatThePauseGivesBack) {
  auto& pause = game->GetWorld().CreateObject("Pause").AddComponent<Pause>();
  PausingPopups::Hold(pause);
  admin->fields.timeScale = std::string("2");
  admin->Save();
  EXPECT_EQ(Engine::Time::TimeScale(), 0) << "the pause holds";
  EXPECT_FALSE(admin->IsOpen()) << "applied, the panel closes";
  PausingPopups::Release(pause, GameSpeed::TimeScale);
  EXPECT_EQ(Engine::Time::TimeScale(), 2);
}

// The engine's scale reads 0 when Save() runs, but with nothing typed GameSpeed::TimeScale must
// keep its 1.
TEST_F(AdminTest, AnEmptyTimeScaleDuringAPauseLeavesTheConfiguredOne) {
  auto& pause = game->GetWorld().CreateObject("Pause").AddComponent<Pause>();
  PausingPopups::Hold(pause);
  admin->Save();
  PausingPopups::Release(pause, GameSpeed::TimeScale);
  EXPECT_EQ(Engine::Time::TimeScale(), 1) << "the pause's 0 is never taken for the game's speed";
}

// Level 3 is valid by itself, so an unchanged CurLevel shows that one bad input holds back the
// good ones too.
TEST_F(AdminTest, ARefusedTimeScaleLeavesThePanelOpenWithItsReason) {
  admin->fields.timeScale = std::string("nan");
  admin->fields.level = std::string("3");
  admin->Save();
  EXPECT_TRUE(admin->IsOpen());
  ASSERT_EQ(admin->refusals.size(), 1u);
  EXPECT_NE(admin->refusals[0].find("Time scale"), std::string::npos);
  EXPECT_EQ(GameSpeed::TimeScale, 1);
  EXPECT_EQ(state->CurLevel, 0) << "the level jump is refused with it";
}

TEST_F(AdminTest, AMapPlaysItsFirstLevelFromTheSecondOn) {
  admin->fields.map = std::string("4");
  admin->Save();
  const MapModeEntity& row = tables.MapModeDriven.MapModes[static_cast<std::size_t>(state->CurLevel)];
  EXPECT_GE(state->CurLevel, 1);
  EXPECT_EQ(row.Map, 1);
  EXPECT_EQ(row.IndexMap, 0);
  // Index 0 is left out of the search, as the test's name says. A match before CurLevel would mean
  // that Save() passed over the map's first level.
  for (int l = 1; l < state->CurLevel; ++l) {
    const MapModeEntity& earlier = tables.MapModeDriven.MapModes[static_cast<std::size_t>(l)];
    EXPECT_FALSE(earlier.Map == 1 && earlier.IndexMap == 0) << "level " << l + 1 << " plays that map first";
  }
}

}  // namespace
