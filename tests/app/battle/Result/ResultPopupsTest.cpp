// The result popups over real stores: what they grant, and that a reward doubles once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "app/battle/Result/DefeatPopup.h"
#include "app/battle/Result/RecommendPopup.h"
#include "app/battle/Result/ResultPopups.h"
#include "app/battle/Result/VictoryPopup.h"
#include "app/framework/Ads/AdFlows.h"
#include "app/framework/Clock.h"
#include "app/framework/Popup/PopupIngameManager.h"
#include "app/progression/StaminaRules.h"
#include "platform/engine/ui/Button.h"
#include "tests/app/framework/PopupLayers.h"
#include "tests/app/framework/StoresOnScreen.h"

namespace {

// Opens the popups through a real PopupIngameManager, with the clock and the ads replaced. Forced
// ads are counted and finish at once. Rewarded ads only store their callback in rewards, so a test
// decides when a video pays out and can let several pay out after one another.
class ResultPopupsTest : public StoresOnScreen {
 protected:
  // The clock stands still at this second, so the stamina sums below come out exact.
  static constexpr int64_t kNow = 1767000000;
  static constexpr int64_t kPeriod = Progression::StaminaRefillRule::PeriodSeconds;

  // The base fixture comes first because it provides the game and the stores; the popup rows must
  // be in place before Open asks for a type.
  void SetUp() override {
    StoresOnScreen::SetUp();
    Clock::SetSource([] { return kNow; });
    RegisterResultPopups();
    manager = &game->GetWorld().CreateObject("Popups").AddComponent<PopupIngameManager>();
    Attach(*manager, BuildLayers(game->GetWorld()));
    manager->puConfigs.configs = ResultPopupRows();
    AdFlows flows;
    flows.showForced = [this](AdScreen, std::function<void()> done) {
      ++forcedAds;
      done();
    };
    flows.showRewarded = [this](AdScreen, std::function<void()> onReward) { rewards.push_back(std::move(onReward)); };
    flows.rewardedReady = [] { return true; };
    InstallAdFlows(std::move(flows));
  }
  // The ad flows capture this fixture, so they are removed before the base takes the stores down.
  void TearDown() override {
    InstallAdFlows({});
    Clock::SetSource({});
    StoresOnScreen::TearDown();
  }

  template <class P>
  P& Open(PUType type) {
    auto shown = manager->ShowPopup<P>(type, ParentType::MIDDLE);
    // Showing a popup takes frames to complete, so the result is read only once the operation is
    // done.
    FramesUntil([&] { return shown.IsDone(); });
    // EXPECT is used because ASSERT needs a function returning void, and this one returns a
    // reference.
    EXPECT_TRUE(shown.Succeeded() && shown.Result());
    return *shown.Result();
  }
  // Frames with the battle's per-frame popup update, as the scene controller runs it.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      game->Frame();
      manager->DoUpdate();
    }
  }
  const MapModeEntity& Row(int level) const { return tables.MapModeDriven.MapModes[static_cast<std::size_t>(level)]; }
  int Coins() const { return profile->DataModel().Coin; }
  int Gems() const { return profile->DataModel().Gem; }

  PopupIngameManager* manager = nullptr;
  int forcedAds = 0;
  std::vector<std::function<void()>> rewards;
};

TEST_F(ResultPopupsTest, AFirstClearGrantsItsRewardsAndMovesTheCampaignOn) {
  // The level played equals the campaign's furthest level, which makes this win a first clear:
  // both counters must move from 1 to 2.
  state->CurLevel = 1;
  progress->DataModel().CurLevel = 1;
  VictoryPopup& victory = Open<VictoryPopup>(PUType::VICTORY);
  EXPECT_EQ(Coins(), Row(1).Win);
  EXPECT_EQ(Gems(), Row(1).Gem);
  EXPECT_EQ(state->CurLevel, 2);
  EXPECT_EQ(progress->DataModel().CurLevel, 2);
  EXPECT_TRUE(progress->DataModel().LevelDots[1].IsFinished);
  EXPECT_EQ(victory.CoinTxt->text, std::to_string(Row(1).Win));
  EXPECT_EQ(state->fxResource[0].ResourceReward, Row(1).Win) << "the menu flies the coins in";
  // These 180 frames run well on after the popup opened, so an ad shown again on a later update
  // would push the count past 1.
  Run(3 * 60);
  EXPECT_EQ(forcedAds, 1) << "one forced ad after the delay, however long it stays open";
}

// A level won again brings coins alone: their coin stands beside the amount, as with the gems.
TEST_F(ResultPopupsTest, ALevelWonAgainShowsItsCoinBesideTheAmount) {
  // Level 1 lies behind the campaign's level 3, so this win is a replay and the second currency
  // stays hidden.
  state->CurLevel = 1;
  progress->DataModel().CurLevel = 3;
  VictoryPopup& victory = Open<VictoryPopup>(PUType::VICTORY);
  // The popup gets sixty frames to bring its rows in before their state and screen positions are
  // read.
  Run(60);
  ASSERT_TRUE(victory.Curreny_1->ActiveInHierarchy());
  ASSERT_FALSE(victory.Curreny_2->ActiveInHierarchy());
  const Engine::Transform& row = *victory.CoinTxt->GetTransform().Parent();
  const Engine::Image* coin = row.Object().GetComponentInChildren<Engine::Image>();
  ASSERT_NE(coin, nullptr);
  const Engine::Rect icon = coin->GetComponent<Engine::RectTransform>()->ScreenRect();
  const Engine::Rect amount = victory.CoinTxt->GetComponent<Engine::RectTransform>()->ScreenRect();
  EXPECT_GT(icon.width, 40);
  // The icon's right edge may touch the amount's left edge but not cross it.
  EXPECT_LE(icon.xMax(), amount.x);
  EXPECT_LT(std::abs(icon.Center().y - amount.Center().y), 1.0f);
}

TEST_F(ResultPopupsTest, AVictoryDoublesOnceWhateverIsTapped) {
  VictoryPopup& victory = Open<VictoryPopup>(PUType::VICTORY);
  // Read after the popup has opened, so the basic reward is already included and doubling may add
  // victory.Coin and victory.Gem just once more.
  const int coins = Coins(), gems = Gems();
  ASSERT_GT(victory.Coin, 0);
  victory.WatchAdsBtn->Click();
  victory.WatchAdsBtn->Click();  // a second video asked for while the first runs
  ASSERT_EQ(rewards.size(), 2u);
  for (auto& reward : rewards) reward();  // both videos report their reward
  victory.WatchAds();                     // and the reward handler is reached once more
  victory.WatchAdsBtn->Click();
  EXPECT_EQ(rewards.size(), 2u) << "no video is asked for once the reward is doubled";
  EXPECT_EQ(Coins(), coins + victory.Coin);
  EXPECT_EQ(Gems(), gems + victory.Gem);
  EXPECT_FALSE(victory.UIADs->ActiveSelf());
  EXPECT_TRUE(victory.UIHome->ActiveSelf());
}

TEST_F(ResultPopupsTest, ADefeatDoublesItsConsolationOnce) {
  state->CurLevel = 3;
  DefeatPopup& defeat = Open<DefeatPopup>(PUType::DEFEAT);
  EXPECT_EQ(Coins(), Row(3).Lose);
  EXPECT_EQ(state->CurLevel, 3) << "a defeat replays the same level";
  defeat.WatchAdsBtn->Click();
  defeat.WatchAdsBtn->Click();
  for (auto& reward : rewards) reward();
  // One Lose comes from opening the popup and one from the first video; if the second video paid
  // as well, the total would be three times Lose.
  EXPECT_EQ(Coins(), 2 * Row(3).Lose);
}

TEST_F(ResultPopupsTest, ADefeatWithoutTheStaminaForAnotherTryOffersOnlyHome) {
  state->CurLevel = 5;
  // One point short of the level's cost. The next refill is due after the fixed clock's time, so
  // the catch-up on opening cannot make up the missing point.
  profile->SetStaminaAndRefill(Row(5).Stamina - 1, kNow + 60);  // the next step is a minute away
  DefeatPopup& defeat = Open<DefeatPopup>(PUType::DEFEAT);
  EXPECT_FALSE(defeat.BtnPlayAgain->interactable);
}

// The stamina the clock owes is paid as the result opens, by the menu's rule: whole periods,
// each once, never past the refill threshold.
TEST_F(ResultPopupsTest, TheResultCatchesTheStaminaUpByWholePeriods) {
  // Steps fell due at 1.5 and 0.5 periods before now. Each adds 10, so 40 becomes 60.
  profile->SetStaminaAndRefill(40, kNow - kPeriod - kPeriod / 2);  // one and a half periods owed
  Open<VictoryPopup>(PUType::VICTORY);
  EXPECT_EQ(profile->DataModel().Stamina, 60) << "two steps: the one due, the one passed; no half step";
  // The due time moves on by two whole periods, from -1.5 to +0.5, so the half period already
  // waited is kept.
  EXPECT_EQ(profile->TimeRestoreSeconds(), kNow + kPeriod / 2);
}

TEST_F(ResultPopupsTest, TheCatchUpStopsAtTheThreshold) {
  // Ten periods at 10 each would carry 95 to 195 or more, so only the cap can bring the result to
  // the threshold.
  profile->SetStaminaAndRefill(95, kNow - 10 * kPeriod);
  Open<DefeatPopup>(PUType::DEFEAT);
  EXPECT_EQ(profile->DataModel().Stamina, Progression::StaminaRefillRule::Threshold);
}

TEST_F(ResultPopupsTest, TheRecommendationFollowsTheDefeatsAdAndGivesItsButtonsBack) {
  DefeatPopup& defeat = Open<DefeatPopup>(PUType::DEFEAT);
  FramesUntil([&] {
    // The recommendation opens from the popup manager's own update, which plain frames in this
    // fixture do not run.
    manager->DoUpdate();
    return manager->GetPUTop<RecommendPopup>() != nullptr;
  });
  RecommendPopup* recommend = manager->GetPUTop<RecommendPopup>();
  ASSERT_NE(recommend, nullptr);
  EXPECT_EQ(defeat.BtnContain->alpha, 0) << "the defeat's buttons wait behind it";
  recommend->CloseToShowDefeat();
  Run(60);
  // The same defeat popup must come back on top, not a new one, with its buttons visible again.
  EXPECT_EQ(manager->Top(), &defeat);
  EXPECT_EQ(defeat.BtnContain->alpha, 1);
}

}  // namespace
