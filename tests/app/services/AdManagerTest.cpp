// The two show flows end to end: the local ads service, its break screen and the frame loop.
#include "app/services/AdManager.h"

#include <chrono>
#include <thread>

#include "app/framework/DataStore/AdDataManager.h"
#include "app/services/ButtonForceAds.h"
#include "platform/engine/ui/Button.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

class AdManagerTest : public ServicesTest {
 protected:
  // A profile past the first battles, on a device with memory to spare, ads loaded.
  AdManager& Ready(bool removeAds = false) {
    Settings();
    Start<CoreGameDataManager, AdDataManager, AdManager>();
    auto& profile = CoreGameDataManager::Instance()->DataModel();
    profile.IsFirstOpen = false;
    profile.MatchNumber = 5;
    AdDataManager::Instance()->DataModel().IsRemoveAds = removeAds;
    auto& ads = *AdManager::Instance();
    ads.memory = 2048;
    AdManager::SetToast([this](const char* text) { toasts.push_back(text); });
    Until([&] { return ads.RewardManager.IsRewardedVideoReady(); });
    return ads;
  }
  // Frames until the condition holds; the ads service answers on its own thread, in real time.
  template <class Pred>
  void Until(Pred pred) {
    for (int i = 0; i < 20000 && !pred(); ++i) {
      game->Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(pred());
  }
  void TearDown() override {
    AdManager::SetToast({});
    ServicesTest::TearDown();
  }
  std::vector<std::string> toasts;
};

}  // namespace

TEST_F(AdManagerTest, ForcedAdSaysWhetherAnAdRan) {
  auto& ads = Ready();
  ASSERT_TRUE(ads.InterstitialManager.IsLoadedAd());
  std::vector<bool> done;
  ads.ShowForceAd(GiftAds::X2, ScreenAds::Victory, ButtonAds::AUTOFORCE, [&](bool shown) { done.push_back(shown); });
  Until([&] { return !done.empty(); });
  EXPECT_EQ(done, std::vector<bool>{true});

  // Straight after the show nothing is loaded yet: the flow ends at once, saying no ad ran.
  ads.ShowForceAd(GiftAds::X2, ScreenAds::Victory, ButtonAds::AUTOFORCE, [&](bool shown) { done.push_back(shown); });
  EXPECT_EQ(done, (std::vector<bool>{true, false}));
  EXPECT_EQ(toasts, std::vector<std::string>{AdManager::kLoadFailedToast});
}

TEST_F(AdManagerTest, ForcedAdSkippedWhenRemoveAdsIsOwned) {
  auto& ads = Ready(true);
  EXPECT_FALSE(ads.InterstitialManager.IsLoadedAd());  // only the rewarded video is requested
  std::optional<bool> shown;
  ads.ShowForceAd(GiftAds::NONE, ScreenAds::Defeat, ButtonAds::AUTOFORCE, [&](bool s) { shown = s; });
  EXPECT_EQ(shown, false);
  EXPECT_TRUE(toasts.empty());
}

TEST_F(AdManagerTest, RewardedVideoRewardsOnlyABreakThatRanToItsEnd) {
  for (const bool skip : {false, true}) {
    auto& ads = Ready();
    int rewards = 0, closes = 0;
    ads.ShowRewardedVideo(
        GiftAds::X2, ScreenAds::Victory, ButtonAds::X2, [&] { ++rewards; }, [&] { ++closes; });
    Engine::Button* skipButton = nullptr;
    Until([&] {
      for (auto* root : game->GetWorld().RootObjects()) {
        for (auto* b : root->GetComponentsInChildren<Engine::Button>()) skipButton = b;
      }
      return skipButton != nullptr;
    });
    if (skip) skipButton->Click();
    Until([&] { return closes == 1; });
    Frames(2);
    EXPECT_EQ(rewards, skip ? 0 : 1);
    game->GetWorld().Destroy(LocalServices::Instance()->Object());
    Frames(1);
  }
}

TEST_F(AdManagerTest, AGiftButtonFiresOnlyAfterAnAdRan) {
  Ready();
  auto& button = game->GetWorld().CreateObject("Double").AddComponent<ButtonForceAds>();
  button.Gift = GiftAds::X2;
  std::vector<bool> fired;
  button.EventAds = [&](bool shown) { fired.push_back(shown); };
  button.ShowForceAds();
  Until([&] { return !fired.empty(); });
  EXPECT_EQ(fired, std::vector<bool>{true});
  button.ShowForceAds();  // nothing loaded straight after a show: no ad, no gift
  Frames(2);
  EXPECT_EQ(fired, std::vector<bool>{true});

  button.Gift = GiftAds::NONE;  // a plain forced ad hears either way
  button.ShowForceAds();
  EXPECT_EQ(fired, (std::vector<bool>{true, false}));
}
