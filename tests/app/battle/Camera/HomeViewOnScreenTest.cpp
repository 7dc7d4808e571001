// A campaign level's home view as its intro leaves it: every open build site shows under the top
// of the HUD (the counters, the wave display with its entries, the timer, the pause button).
#include <algorithm>
#include <array>
#include <string_view>

#include "app/battle/Camera/IngameCameraManager.h"
#include "app/battle/Sites/ConstructionManager.h"
#include "platform/engine/headless/UiElements.h"
#include "tests/app/battle/PlayerSkills/BattleOnScreen.h"

namespace {

class HomeViewOnScreen : public BattleOnScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  int StartingLevel() const override { return GetParam(); }
};

// The elements along the HUD's top: the counters, pause, timer, enemy arrow, the wave display's
// countdown and entries, the new-enemy card.
bool AlongTheTop(std::string_view path) {
  constexpr std::array<std::string_view, 7> whole = {
      "BattleHud/Main/GlobalInfo/Army", "BattleHud/Main/GlobalInfo/Gold", "BattleHud/Main/Pause",
      "BattleHud/Main/Timer",           "BattleHud/Main/EnemyNoti",       "BattleNotices/NextWave/Countdown",
      "BattleNotices/NewEnemy"};
  if (std::find(whole.begin(), whole.end(), path) != whole.end()) return true;
  return path.starts_with("BattleNotices/NextWave/Entries/") && (path.ends_with("/Icon") || path.ends_with("/Amount"));
}

bool Overlap(Engine::Rect a, Engine::Rect b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST_P(HomeViewOnScreen, EveryOpenSiteShowsUnderTheTopOfTheHud) {
  UntilPlaying();
  CameraController& camera = *GameFrontController::Instance()->CameraMoveHandle;
  for (int i = 0; i < 600 && camera.cacheTransform->Position() != camera.Home; ++i) game->Frame();
  ASSERT_EQ(camera.cacheTransform->Position(), camera.Home) << "the intro ends at home";
  std::vector<Engine::UiElement> hud;
  for (const Engine::UiElement& e : Engine::ShownElements())
    if (AlongTheTop(e.path)) hud.push_back(e);
  ASSERT_GE(hud.size(), 5u);
  int sites = 0;
  for (const auto& site : ConstructionManager::Instance()->listBuildArena) {
    if (!site.Exists() || !site->Object().ActiveInHierarchy() || site->BuildArenaType != BuildingType::Build_Arena)
      continue;
    ++sites;
    const Engine::Vector3 at = IngameCameraManager::CameraIngame->WorldToScreenPoint(site->CacheTransform->Position());
    const Engine::Rect ring(at.x - 55, at.y - 35, 110, 70);  // the site's ring on the screen, about
    for (const Engine::UiElement& e : hud)
      EXPECT_FALSE(Overlap(ring, e.rect)) << "site " << ConstructionManager::IndexOf(*site) << " at (" << at.x << ", "
                                          << 720 - at.y << ") under " << e.path;
  }
  EXPECT_GE(sites, 3);
}

// The first level, the deepest base's and the last.
INSTANTIATE_TEST_SUITE_P(Levels, HomeViewOnScreen, ::testing::Values(0, 27, 39));

}  // namespace
