// Gold: set-up, income with the troop-count feedback, the limit, spending, the gold mine.
#include <gtest/gtest.h>

#include "TestBattle.h"
#include "simulation/combat/effects/EffectCatalogue.h"

namespace RulesTest {
namespace {

// Ticks of PLAY until the next gold event; -1 when none comes within `limit` ticks.
int TicksToNextPayment(TestBattle& battle, int limit = 1000) {
  // Payments are recognised by the growing event list and not by the gold, so one that adds
  // nothing is found as well.
  size_t before = battle.GoldEvents.size();
  for (int t = 1; t <= limit; ++t) {
    battle.Tick();
    if (battle.GoldEvents.size() > before) return t;
  }
  return -1;
}

TEST(Gold, TheFirstPaymentComesWhenTheGatheredTimeFirstReachesTheIntervalAndTheExcessIsDropped) {
  TestBattle battle;
  battle.StartPlaying();  // one tick of PLAY already gathered
  // The tick that StartPlaying has already played is added, so the count runs from the start of
  // PLAY.
  int first = TicksToNextPayment(battle) + 1;
  // 2 s at raw 1092 a tick: 120 ticks give 131040 < 131072, so the 121st pays.
  EXPECT_EQ(first, 121);
  EXPECT_EQ(battle.Game().CurrentTimeGold, Fixed::Zero());
  // At the 121st tick 132132 had gathered, 1060 more than needed. Had that excess been kept, the
  // second payment would have come after 120 ticks, so 121 again shows that it is dropped.
  EXPECT_EQ(TicksToNextPayment(battle), 121);
  EXPECT_EQ(battle.Game().CurrentGold, 300 + 10 + 10);
  EXPECT_EQ(battle.GoldEvents.back().Total, 10);
  EXPECT_EQ(battle.GoldEvents.back().Color, ColorGoldTrigger::GREEN);
}

// The army size set by hand, with the gold and the event colour it should lead to.
struct FeedbackCase {
  int32_t Troops;
  int32_t Gain;
  ColorGoldTrigger Color;
};

class Feedback : public ::testing::TestWithParam<FeedbackCase> {};

TEST_P(Feedback, LargerArmiesEarnLess) {
  TestBattle battle;
  battle.Rules->GoldConfig.GoldTriggers = {GoldBaseOnLevel{{100}}};
  // Each row holds a troop count and the share paid from that count on. With 15 troops the row for
  // 10 applies and 100 x 3/4 = 75 is paid; with 25 troops the row for 20 applies and pays 50.
  battle.Rules->PercentFeedBackGoldTriggers = {
      {0, Fixed::One()}, {10, Fixed::FromRatio(3, 4)}, {20, Fixed::FromRatio(1, 2)}};
  battle.StartPlaying();
  // The count is written straight into the game state, which avoids buying troops and so changing
  // the gold being measured.
  battle.Game().TotalTroops = GetParam().Troops;
  int32_t gold = battle.Game().CurrentGold;
  ASSERT_GT(TicksToNextPayment(battle), 0);
  EXPECT_EQ(battle.Game().CurrentGold - gold, GetParam().Gain);
  EXPECT_EQ(battle.GoldEvents.back().Color, GetParam().Color);
  EXPECT_EQ(battle.Game().ColorTrigger, GetParam().Color);
  // The base income stays at 100. The reduction applies to the single payment and must not be
  // written back, or it would compound with each one.
  EXPECT_EQ(battle.Game().RealGoldTrigger, Fx(100));
}

INSTANTIATE_TEST_SUITE_P(ByArmySize, Feedback,
                         ::testing::Values(FeedbackCase{0, 100, ColorGoldTrigger::GREEN},
                                           FeedbackCase{15, 75, ColorGoldTrigger::YELLOW},
                                           FeedbackCase{25, 50, ColorGoldTrigger::RED}));

TEST(Gold, WithoutFeedbackRowsTheMultiplierScalesTheWholeBaseGold) {
  TestBattle battle;
  battle.StartPlaying();
  battle.Game().TotalTroops = 40;
  // The base gold of 10 is doubled to 20, and the 40 troops take nothing off, because no feedback
  // rows are set.
  battle.Game().Multi = Fx(2);
  ASSERT_GT(TicksToNextPayment(battle), 0);
  EXPECT_EQ(battle.GoldEvents.back().Total, 20);
  EXPECT_EQ(battle.Game().ColorTrigger, ColorGoldTrigger::GREEN);
}

TEST(Gold, APaymentFillsUpToTheLimitAndNoTimeGathersAtTheLimit) {
  TestBattle battle;
  battle.Rules->GoldConfig.GoldTriggers = {GoldBaseOnLevel{{150}}};
  // 400 plus a payment of 150 would be 550, which is above the limit of 500, so only 100 of it can
  // be kept.
  battle.PlayerRecord.GoldIntiate = 400;
  battle.StartPlaying();
  ASSERT_GT(TicksToNextPayment(battle), 0);
  EXPECT_EQ(battle.Game().CurrentGold, 500);
  EXPECT_EQ(battle.GoldEvents.back().Total, 150);  // the event reports the whole gain
  // 300 ticks are enough for two more payments at 121 ticks each, so the single event and the zero
  // time show that gathering has stopped.
  battle.Tick(300);
  EXPECT_EQ(battle.Game().CurrentTimeGold, Fixed::Zero());
  EXPECT_EQ(battle.GoldEvents.size(), 1u);
}

TEST(Gold, OnlyTheEventsFieldIsSixteenBitsWide) {
  TestBattle battle;
  battle.Rules->GoldConfig.GoldTriggers = {GoldBaseOnLevel{{70000}}};
  // The limit is raised well above the payment, so that only the width of the event field can cut
  // the amount.
  battle.Rules->GoldConfig.Limit = {1000000};
  battle.PlayerRecord.GoldIntiate = 0;
  battle.StartPlaying();
  ASSERT_GT(TicksToNextPayment(battle), 0);
  EXPECT_EQ(battle.Game().CurrentGold, 70000);
  // The event holds the largest 16-bit value and not the wrapped 70000 - 65536 = 4464, so
  // listeners see a large gain although not its exact size.
  EXPECT_EQ(battle.GoldEvents.back().Total, INT16_MAX);
}

TEST(Gold, PaymentsNeedTheWholePrice) {
  TestBattle battle;
  battle.Start();
  BeforeSpawnConstructorCommand pay;
  // One more than the gold at hand: the payment is refused as a whole and takes nothing, while the
  // exact 300 further down is accepted.
  pay.Cost = 301;
  battle.Send(pay);
  EXPECT_EQ(battle.Game().CurrentGold, 300);
  pay.Cost = -50;  // never a way to mint gold
  battle.Send(pay);
  EXPECT_EQ(battle.Game().CurrentGold, 300);
  pay.Cost = 300;
  battle.Send(pay);
  EXPECT_EQ(battle.Game().CurrentGold, 0);
}

TEST(Gold, TheGoldMineStopsAtItsTopLevelAndAnUnaffordedUpgradeLeavesNoGold) {
  TestBattle battle;
  battle.StartPlaying();
  battle.Order(SuperCommandType::UpgradeGoldMine);
  EXPECT_EQ(battle.Game().LevelGoldMine, 1);
  // The first upgrade costs 100 of the 300. Both income fields and the gold limit rise with the
  // level at once, without waiting for a payment.
  EXPECT_EQ(battle.Game().CurrentGold, 200);
  EXPECT_EQ(battle.Game().RealGoldTrigger, Fx(20));
  EXPECT_EQ(battle.Game().CurGoldTrigger, Fx(20));
  EXPECT_EQ(battle.Game().MaxGold, 1000);
  battle.Order(SuperCommandType::UpgradeGoldMine);  // 200 more: exactly the gold left
  EXPECT_EQ(battle.Game().LevelGoldMine, 2);
  EXPECT_EQ(battle.Game().CurrentGold, 0);
  battle.Order(SuperCommandType::UpgradeGoldMine);  // three costs: level 2 is the top
  EXPECT_EQ(battle.Game().LevelGoldMine, 2);
  EXPECT_EQ(battle.Game().MaxGold, 1500);
  // The gathered time is kept (7 ticks of PLAY so far); the interval is now the new level's 1 s = 61 ticks.
  EXPECT_EQ(TicksToNextPayment(battle), 61 - 7);
  EXPECT_EQ(battle.GoldEvents.back().Total, 30);
}

TEST(Gold, ABaseLevelOutsideTheTablesEarnsNothing) {
  TestBattle battle;
  battle.PlayerRecord.LevelBase = 9;
  battle.StartPlaying();
  EXPECT_EQ(battle.Game().RealGoldTrigger, Fixed::Zero());
  // The payment event still comes on time for a level without table rows; only its amount is zero,
  // so the gold stays at 300.
  ASSERT_GT(TicksToNextPayment(battle), 0);
  EXPECT_EQ(battle.Game().CurrentGold, 300);
}

TEST(Gold, KillRewardsMayPassTheLimitOnceThenTheGoldFallsBackToIt) {
  TestBattle battle;
  // One below the limit of 500, so the first reward of 10 is still paid in full and leads to 509.
  // The next kill finds the gold above the limit and brings it down to 500.
  battle.PlayerRecord.GoldIntiate = 499;
  battle.StartPlaying();
  auto spawnOrc = [&] {
    EntityHandle e = battle.F().Create(battle.EnemyTemplate);
    battle.F().Get<TroopStats>(e)->TroopConfig = AssetRefTroopStatsDataConfig{battle.Orc->Id};
    battle.F().Get<HealthComp>(e)->HealthValue = Fx(1);
    battle.F().Get<HealthComp>(e)->HeathConfig = AssetRefHeathCompConfig{battle.EnemyHealth->Id};
    return e;
  };
  // The enemies are created directly and not by a wave, so the counter is set by hand; each death
  // then takes one off.
  battle.Game().TotalEnemies = 2;
  battle.Kill(spawnOrc());
  EXPECT_EQ(battle.Game().CurrentGold, 509);  // 20 x 0.5
  battle.Kill(spawnOrc());
  EXPECT_EQ(battle.Game().CurrentGold, 500);
  EXPECT_EQ(battle.Game().TotalEnemies, 0);
}

// A kill at exactly the limit earns nothing: the reward is only paid below it.
TEST(Gold, AKillAtExactlyTheLimitEarnsNothing) {
  TestBattle battle;
  battle.StartPlaying();
  // Set after the start, so the gold sits exactly on the limit when the enemy dies.
  battle.Game().CurrentGold = 500;
  battle.Game().TotalEnemies = 1;
  const EntityHandle e = battle.F().Create(battle.EnemyTemplate);
  battle.F().Get<TroopStats>(e)->TroopConfig = AssetRefTroopStatsDataConfig{battle.Orc->Id};
  battle.F().Get<HealthComp>(e)->HealthValue = Fx(1);
  battle.F().Get<HealthComp>(e)->HeathConfig = AssetRefHeathCompConfig{battle.EnemyHealth->Id};
  battle.Kill(e);
  EXPECT_EQ(battle.Game().CurrentGold, 500);
}

// Extra coins are floored, and the gold stops at the limit (500 at the first mine level).
TEST(Gold, ExtraCoinsAreFlooredAndStopAtTheLimit) {
  struct Case {
    int32_t Gold;
    const char* Coins;
    int32_t After;
  };
  // The coins are rounded down before they are added: 10 + 2.9 gives 12. Then the limit applies:
  // 480 + 30 would be 510 and ends at 500.
  const Case cases[] = {{400, "30", 430},  {10, "2.9", 12}, {480, "30", 500},
                        {499, "1.9", 500}, {500, "0", 500}, {500, "7", 500}};
  for (const Case& c : cases) {
    TestBattle battle;
    battle.StartPlaying();
    battle.Game().CurrentGold = c.Gold;
    // The effect is applied directly, with no entity as source or target, so only the player's
    // gold is involved.
    ExtraCoin().ApplyEffectForPlayer(battle.F(), EntityHandle::None(), EntityHandle::None(), Fixed::Parse(c.Coins));
    EXPECT_EQ(battle.Game().CurrentGold, c.After) << c.Gold << " + " << c.Coins;
  }
}

}  // namespace
}  // namespace RulesTest
