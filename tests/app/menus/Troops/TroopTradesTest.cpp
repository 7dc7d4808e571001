// The troop trades against the profile store: a purchase's charge and its record are saved
// together, and a refused or impossible trade leaves the profile and its file as they were.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/menus/Troops/TroopTrades.h"
#include "tests/app/framework/saves/StoreFixture.h"

namespace {

// Runs trades on a real store with a saved file, using one price row: 500 coins to buy, then 60
// coins and no gems for each of 29 level steps.
class TroopTradesTest : public StoreFixture {
 protected:
  CoreGameDataManager& Store(int32_t coin, int32_t gem) {
    CoreGameDataManager& store = Add<CoreGameDataManager>();
    store.DataModel().Coin = coin;
    store.DataModel().Gem = gem;
    // Saved at once, so the file holds the starting balance and later changes to it come from the
    // trade alone.
    store.Save();
    return store;
  }

  StatUpgrade row = [] {
    StatUpgrade r;
    r.PurchaseCost = 500;
    r.CoinUpgrade.assign(29, 60);
    r.GemUpgrade.assign(29, 0);
    return r;
  }();
};

TEST_F(TroopTradesTest, APurchaseIsChargedAndRecordedInOneSave) {
  CoreGameDataManager& store = Store(600, 0);
  ASSERT_EQ(TroopTrades::Buy(store, row, 0, 1), Progression::Trade::Done);
  // The test never saves after Buy, so what the reloaded store shows was written by the trade
  // itself: 600 - 500 = 100 coins, with the purchase beside it.
  Restart();
  const CoreGameData& saved = Add<CoreGameDataManager>().DataModel();
  EXPECT_EQ(saved.Coin, 100);
  EXPECT_TRUE(saved.TroopStats.at(1).IsPurchase);
}

TEST_F(TroopTradesTest, ARefusedOrImpossibleTradeChangesNothing) {
  CoreGameDataManager& store = Store(400, 0);
  const CoreGameData before = store.DataModel();
  const auto file = Bytes("NewCoreGame.dat");
  EXPECT_EQ(TroopTrades::Buy(store, row, 0, 1), Progression::Trade::NotEnoughCoin);
  // Troop 1 is still not bought, as the purchase above was refused at 400 of 500 coins.
  EXPECT_EQ(TroopTrades::LevelUp(store, CoreGameConfig{}, row, 1), Progression::Trade::Unavailable);
  // An index past the troops throws before anything is charged.
  EXPECT_THROW(TroopTrades::Buy(store, row, 0, 99), std::out_of_range);
  EXPECT_EQ(store.DataModel().Coin, before.Coin);
  EXPECT_EQ(store.DataModel().TroopStats, before.TroopStats);
  EXPECT_EQ(Bytes("NewCoreGame.dat"), file);
}

TEST_F(TroopTradesTest, ALevelStepIsChargedWithTheLevel) {
  CoreGameDataManager& store = Store(250, 0);
  store.DataModel().TroopStats.at(0).IsPurchase = true;
  ASSERT_EQ(TroopTrades::LevelUp(store, CoreGameConfig{}, row, 0), Progression::Trade::Done);
  // One step costs 60: 250 - 60 = 190.
  EXPECT_EQ(store.DataModel().Coin, 190);
  EXPECT_EQ(store.DataModel().TroopStats.at(0).Level, 1);
}

}  // namespace
