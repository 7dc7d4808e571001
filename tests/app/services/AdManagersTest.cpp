// The interstitial and rewarded managers over the local ads service: the
// service's callbacks arrive on its own thread; the managers act on them in
// their updates, on the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "app/services/InterstitialAdManager.h"
#include "app/services/RewardedAdManager.h"
#include "platform/engine/Log.h"

namespace {

class AdManagersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.loadSeconds = 0;
    settings.breakSeconds = 0;
    Engine::Log::SetEcho(false);
    Engine::Log::SetListener([this](Engine::LogLevel, const std::string& line) {
      if (line.rfind("ads: loading unit", 0) == 0) ++loads;
      if (line.find("no fill") != std::string::npos) ++failures;
    });
  }
  void TearDown() override {
    Engine::Log::SetListener({});
    Engine::Log::SetEcho(true);
  }

  // Updates (without advancing time) until the condition holds; the service answers on its own thread.
  template <class Update, class Condition>
  void Until(Update update, Condition condition) {
    for (int i = 0; i < 100000 && !condition(); ++i) {
      update(0.f);
      std::this_thread::yield();
    }
    ASSERT_TRUE(condition());
  }

  // A break screen that ends as soon as it opens, run to its end or skipped.
  void BreaksEnd(Services::AdsService& ads, bool ranToEnd) {
    ads.SetBreakPresenter([ranToEnd](Services::AdFormat, std::function<void(bool)> finish) { finish(ranToEnd); });
  }

  Services::AdsSettings settings;
  int loads = 0;
  int failures = 0;
};

}  // namespace

TEST_F(AdManagersTest, ForcedShowActionsRunOnTheMainThreadAndTheAdReloads) {
  Services::AdsService ads(settings);
  BreaksEnd(ads, true);
  InterstitialAdManager manager;
  const auto update = [&](float dt) { manager.DoUpdate(dt); };
  manager.Request(ads, "unit-i");
  Until(update, [&] { return manager.IsLoadedAd(); });

  std::vector<std::thread::id> ran;
  manager.OnOpenInterstial.push_back([&] { ran.push_back(std::this_thread::get_id()); });
  manager.OnCloseForceInterstial.push_back([&] { ran.push_back(std::this_thread::get_id()); });
  ASSERT_TRUE(manager.ShowForceAd(1));
  Until(update, [&] { return ran.size() == 2; });
  for (const auto id : ran) EXPECT_EQ(id, std::this_thread::get_id());

  EXPECT_EQ(loads, 1);
  manager.DoUpdate(0.1f);
  EXPECT_EQ(loads, 1);
  manager.DoUpdate(0.11f);  // 0.2 s after the close
  EXPECT_EQ(loads, 2);
  Until(update, [&] { return manager.IsLoadedAd(); });
}

TEST_F(AdManagersTest, ForcedShowWithoutALoadedAdDropsItsActions) {
  settings.fillPercent = 0;
  Services::AdsService ads(settings);
  InterstitialAdManager manager;
  manager.Request(ads, "unit-i");
  bool ran = false;
  manager.OnCloseForceInterstial.push_back([&] { ran = true; });
  EXPECT_FALSE(manager.ShowForceAd(1));
  EXPECT_TRUE(manager.OnCloseForceInterstial.empty());
  EXPECT_TRUE(manager.OnFailToshowInterstial.empty());
  EXPECT_FALSE(ran);
}

TEST_F(AdManagersTest, ExpiredAdsAreReloaded) {
  settings.expireSeconds = 0;
  Services::AdsService ads(settings);
  InterstitialAdManager interstitial;
  RewardedAdManager rewarded;
  interstitial.Request(ads, "unit-i");
  Until([&](float dt) { interstitial.DoUpdate(dt); }, [&] { return loads == 2; });
  rewarded.Request(ads, "unit-r");
  Until([&](float dt) { rewarded.DoUpdate(dt); }, [&] { return loads == 4; });
}

TEST_F(AdManagersTest, InterstitialLoadFailureRetriesAfterTheReachabilityCheck) {
  settings.fillPercent = 0;
  Services::AdsService ads(settings);
  InterstitialAdManager manager;
  manager.Request(ads, "unit-i");
  Until([&](float dt) { manager.DoUpdate(dt); }, [&] { return failures == 1; });
  // The first 5-second check finds the machine reachable; the retry follows 10 s later.
  float waited = 0;
  while (loads == 1 && waited < 30) {
    manager.DoUpdate(0.1f);
    waited += 0.1f;
  }
  EXPECT_NEAR(waited, 15, 0.15);
}

TEST_F(AdManagersTest, RewardedLoadFailuresBackOff) {
  EXPECT_FLOAT_EQ(RewardedAdManager::BackOff(1), 5.1f);
  EXPECT_FLOAT_EQ(RewardedAdManager::BackOff(2), 10.1f);
  EXPECT_FLOAT_EQ(RewardedAdManager::BackOff(3), 15.f);
  EXPECT_FLOAT_EQ(RewardedAdManager::BackOff(7), 15.f);

  settings.fillPercent = 0;
  Services::AdsService ads(settings);
  RewardedAdManager manager;
  const auto update = [&](float dt) { manager.DoUpdate(dt); };
  manager.Request(ads, "unit-r");
  for (const float expected : {5.1f, 10.1f, 15.f, 15.f}) {
    Until(update, [&] { return failures == loads; });
    const int before = loads;
    float waited = 0;
    while (loads == before && waited < 30) {
      manager.DoUpdate(0.05f);
      waited += 0.05f;
    }
    EXPECT_NEAR(waited, expected, 0.1) << "after " << failures << " failures";
  }
}

TEST_F(AdManagersTest, RewardOnlyAfterAFullBreakAndEachShowKeepsItsOwnActions) {
  for (const bool ranToEnd : {true, false}) {
    loads = 0;
    Services::AdsService ads(settings);
    BreaksEnd(ads, ranToEnd);
    RewardedAdManager manager;
    const auto update = [&](float dt) { manager.DoUpdate(dt); };
    manager.Request(ads, "unit-r");
    Until(update, [&] { return manager.IsRewardedVideoReady(); });

    std::vector<std::string> ran;
    const auto note = [&](std::string what) { return [&ran, what] { ran.push_back(what); }; };
    EXPECT_TRUE(manager.ShowRewardedAd({note("first reward"), note("first close"), note("first open")}));
    // A second flow while the first one's video is up: refused, and the first keeps its actions.
    EXPECT_FALSE(manager.ShowRewardedAd({note("second reward"), note("second close"), note("second open")}));
    const auto has = [&ran](const std::string& what) { return std::ranges::count(ran, what) > 0; };
    Until(update, [&] { return has("first close"); });
    manager.DoUpdate(0);  // the reward runs one frame after it was seen
    // The service's thread may hand the reward and the close over in one frame or in two, so
    // only the opening comes first for sure.
    ASSERT_FALSE(ran.empty());
    EXPECT_EQ(ran.front(), "first open");
    std::vector<std::string> after(ran.begin() + 1, ran.end());
    std::ranges::sort(after);
    const std::vector<std::string> expected =
        ranToEnd ? std::vector<std::string>{"first close", "first reward"} : std::vector<std::string>{"first close"};
    EXPECT_EQ(after, expected);
    EXPECT_EQ(loads, 2);  // reloaded at once after the close
  }
}
