/*
 * Checks the campaign rules of MapModeDataManager against its model in memory and the saved
 * NewMapMode.dat. An accepted change is in the file right after the call, and a refused one leaves
 * its bytes as they were.
 */
#include <stdexcept>

#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/DataStore/SaveLibrary.h"
#include "platform/nrbf/Model.h"
#include "tests/app/framework/saves/StoreFixture.h"

namespace {
class Campaign : public StoreFixture {};
}  // namespace

TEST_F(Campaign, FirstWinFinishesTheLevelAndOpensTheNext) {
  auto& store = Add<MapModeDataManager>();
  store.SetFinished();
  // The order matters: SetFinished marks the dot of the current level, 0, and LevelUp then moves
  // on to 1. Swapped, dot 1 would be marked.
  store.LevelUp();
  const auto saved = Nrbf::Deserialize<MapModeModel>(Bytes("NewMapMode.dat"));
  EXPECT_TRUE(saved.LevelDots[0].IsFinished);
  EXPECT_FALSE(saved.LevelDots[1].IsFinished);
  EXPECT_EQ(saved.CurLevel, 1);
}

TEST_F(Campaign, EnemyFlagsAndTheirBounds) {
  auto& store = Add<MapModeDataManager>();
  store.SetNewEnemy(4);
  store.SetNewEnemy(4);
  EXPECT_EQ(Nrbf::Deserialize<MapModeModel>(Bytes("NewMapMode.dat")).NewEnemy, store.DataModel().NewEnemy);
  EXPECT_EQ(std::count(store.DataModel().NewEnemy.begin(), store.DataModel().NewEnemy.end(), true), 1);
  const auto before = Bytes("NewMapMode.dat");
  EXPECT_THROW(store.SetNewEnemy(100), std::out_of_range);
  EXPECT_THROW(store.SetNewEnemy(-1), std::out_of_range);
  // Written straight into the model, past the limit that LevelUp keeps. Dots run from 0 to 239, so
  // 240 is the first bad index, and the throw must come before anything is saved.
  store.DataModel().CurLevel = 240;
  EXPECT_THROW(store.SetFinished(), std::out_of_range);
  EXPECT_EQ(Bytes("NewMapMode.dat"), before);
}

TEST_F(Campaign, TheLevelStaysOnTheCampaign) {
  auto& store = Add<MapModeDataManager>();
  store.DataModel().CurLevel = 239;
  store.LevelUp();
  EXPECT_EQ(store.DataModel().CurLevel, 239);
  store.SetFinished();
  EXPECT_TRUE(store.DataModel().LevelDots[239].IsFinished);
}
