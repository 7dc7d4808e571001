// Buying a troop kind and its levels: what each trade charges, what it records, and that a
// refused trade changes neither the wallet nor the record.
#include <gtest/gtest.h>

#include "app/progression/TroopTrade.h"

namespace {

using namespace Progression;

CoreGameConfig Core() {
  CoreGameConfig core;
  // Entry 0 is the threshold for star 1, so the step from level 4 to 5 is the one that earns a
  // star in these tests.
  core.MaxLevelGetStar = {5, 10, 15, 20, 25};
  return core;
}

StatUpgrade Row() {
  StatUpgrade row;
  row.PurchaseCost = 500;
  row.UnlockAtLevel = 2;
  // Prices are indexed by the level being left: entry 2 pays for level 2 to 3. The 29 entries end
  // at index 28, so a troop at level 29 has no further step to buy.
  row.CoinUpgrade.assign(29, 100);
  row.GemUpgrade.assign(29, 0);
  row.CoinUpgrade[4] = 800;
  row.GemUpgrade[4] = 5;  // level 4 -> 5 reaches star 1
  return row;
}

// In the "bought" case 600 coins less the price of 500 leave 100, and the 3 gems stay. Frontier 1
// is below the unlock level of 2, so that trade is refused even with 900 coins.
TEST(TroopTrade, APurchaseChargesItsPriceAndRecordsTheKindTogether) {
  const struct {
    const char* Case;
    int Frontier;
    Wallet Before;
    TroopStat Troop;
    Trade Verdict;
    Wallet After;
    TroopStat Recorded;
  } cases[] = {
      {"bought", 2, {600, 3}, {0, 0, false}, Trade::Done, {100, 3}, {0, 0, true}},
      {"exact price", 5, {500, 0}, {0, 0, false}, Trade::Done, {0, 0}, {0, 0, true}},
      {"short of coins", 2, {400, 9}, {0, 0, false}, Trade::NotEnoughCoin, {400, 9}, {0, 0, false}},
      {"not unlocked", 1, {900, 0}, {0, 0, false}, Trade::Unavailable, {900, 0}, {0, 0, false}},
      {"already bought", 2, {900, 0}, {3, 0, true}, Trade::Unavailable, {900, 0}, {3, 0, true}},
  };
  for (const auto& c : cases) {
    // The trade changes the wallet and the troop in place, so each case works on fresh copies.
    Wallet wallet = c.Before;
    TroopStat troop = c.Troop;
    EXPECT_EQ(BuyTroop(Row(), c.Frontier, wallet, troop), c.Verdict) << c.Case;
    EXPECT_EQ(wallet, c.After) << c.Case;
    EXPECT_EQ(troop, c.Recorded) << c.Case;
  }
}

// The star step from level 4 costs 800 coins and 5 gems: 900 and 5 become 100 and 0, and the
// record moves to level 5 with star 1. A refusal must leave both as they were.
TEST(TroopTrade, ALevelStepChargesCoinsAndOnAStarStepGemsWithTheStarItEarns) {
  const struct {
    const char* Case;
    Wallet Before;
    TroopStat Troop;
    Trade Verdict;
    Wallet After;
    TroopStat Recorded;
  } cases[] = {
      {"coins only", {150, 0}, {2, 0, true}, Trade::Done, {50, 0}, {3, 0, true}},
      {"star step", {900, 5}, {4, 0, true}, Trade::Done, {100, 0}, {5, 1, true}},
      // The gems are looked at first: short of both leads to the gems.
      {"short of both", {700, 3}, {4, 0, true}, Trade::NotEnoughGem, {700, 3}, {4, 0, true}},
      {"short of coins", {700, 9}, {4, 0, true}, Trade::NotEnoughCoin, {700, 9}, {4, 0, true}},
      {"not bought", {900, 9}, {0, 0, false}, Trade::Unavailable, {900, 9}, {0, 0, false}},
      {"top level", {9000, 900}, {29, 5, true}, Trade::Unavailable, {9000, 900}, {29, 5, true}},
  };
  for (const auto& c : cases) {
    Wallet wallet = c.Before;
    TroopStat troop = c.Troop;
    EXPECT_EQ(BuyLevel(Core(), Row(), wallet, troop), c.Verdict) << c.Case;
    EXPECT_EQ(wallet, c.After) << c.Case;
    EXPECT_EQ(troop, c.Recorded) << c.Case;
  }
}

}  // namespace
