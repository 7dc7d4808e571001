// The ad flows' loading popup: which manager shows it, how long it stays.
#include "app/services/LoadingAdsPopup.h"

#include <array>

#include "app/framework/Popup/PopupIngameManager.h"
#include "app/framework/Popup/PopupManager.h"
#include "app/services/AdManager.h"
#include "app/services/ServicePopups.h"
#include "tests/app/framework/PopupLayers.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

// The order matters: SceneName uses the values as indices into its list of names.
enum class Scene { Menu, Battle, Neither };

class LoadingAdsPopupTest : public ServicesTest, public ::testing::WithParamInterface<Scene> {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    RegisterServicePopups();
    layers = BuildLayers(game->GetWorld());
  }
  // Builds either kind of popup manager on the same layers and popup rows, so the scenes differ
  // only in the manager that is present.
  template <class Manager>
  Manager& Open() {
    auto& manager = game->GetWorld().CreateObject("Popups").AddComponent<Manager>();
    Attach(manager, layers);
    manager.puConfigs.configs = ServicePopupRows();
    return manager;
  }
  PopupLayers layers{};
};

}  // namespace

TEST_F(LoadingAdsPopupTest, ClosesItselfAfterSixSeconds) {
  auto& manager = Open<PopupManager>();
  auto shown = manager.ShowPopup<LoadingAdsPopup>(PUType::LOADING_ADS, ParentType::PU);
  FramesUntil([&] { return shown.IsDone(); });
  ASSERT_TRUE(shown.Succeeded() && shown.Result());
  LoadingAdsPopup& popup = *shown.Result();
  // Each step runs one frame and then updates the manager by hand.
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      game->Frame();
      manager.DoUpdate();
    }
  };
  // 355 frames are about 5.92 s, just short of the limit; the 10 that follow bring it to 365,
  // about 6.08 s. Checking on both sides pins the closing time without relying on one exact frame.
  frames(6 * 60 - 5);  // the headless step is 1/60 s
  EXPECT_TRUE(popup.IsOpen());
  frames(10);
  EXPECT_FALSE(popup.IsOpen());
  // The closed popup must also have left the manager's stack.
  EXPECT_EQ(manager.Top(), nullptr);
}

TEST_P(LoadingAdsPopupTest, FlowsShowItInTheScenesManager) {
  Pool::ObjectPool* layer = nullptr;
  // Stays null when the scene has no popup manager, which selects the branch without a wait below.
  PopupStack* stack = nullptr;
  if (GetParam() == Scene::Menu) {
    stack = &Open<PopupManager>();
    layer = layers.pu;
  } else if (GetParam() == Scene::Battle) {
    stack = &Open<PopupIngameManager>();
    layer = layers.middle;
  }
  Start<AdManager>();  // no profile: the ads service never starts, so no video is ready
  std::vector<std::string> toasts;
  AdManager::SetToast([&](const char* text) { toasts.push_back(text); });
  // The reward and close callbacks share one counter, so a single check at the end shows that
  // neither ran.
  int actions = 0;
  AdManager::Instance()->ShowRewardedVideo(
      GiftAds::X2, ScreenAds::Victory, ButtonAds::X2, [&] { ++actions; }, [&] { ++actions; });

  if (!stack) {
    // Checked with no frame in between: the toast must come within the call itself.
    EXPECT_EQ(toasts.size(), 1u) << "without a popup there is no wait";
  } else {
    FramesUntil([&] { return stack->GetPUTop<LoadingAdsPopup>() != nullptr; });
    LoadingAdsPopup* popup = stack->GetPUTop<LoadingAdsPopup>();
    ASSERT_NE(popup, nullptr);
    // The popup's pool shows which layer it was placed on: pu in the menu, middle in battle.
    EXPECT_EQ(popup->pool, layer);
    // 50 frames are about 0.83 s, still inside the popup's first second.
    Frames(50);
    EXPECT_TRUE(toasts.empty()) << "the popup has its second on screen first";
    FramesUntil([&] { return !toasts.empty(); });
    EXPECT_FALSE(popup->IsOpen());
  }
  EXPECT_EQ(toasts, std::vector<std::string>{AdManager::kLoadFailedToast});
  EXPECT_EQ(actions, 0);
  // The toast callback refers to the local vector, so it is cleared before the test returns.
  AdManager::SetToast({});
}

std::string SceneName(const ::testing::TestParamInfo<Scene>& info) {
  // Listed in the order of the Scene values; a new scene needs a name here at the same position.
  static constexpr std::array<const char*, 3> kNames{"Menu", "Battle", "Neither"};
  return kNames[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Scenes, LoadingAdsPopupTest, ::testing::Values(Scene::Menu, Scene::Battle, Scene::Neither),
                         SceneName);
