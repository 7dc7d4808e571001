// The analytics manager hears of the profile's coin changes: the absolute amount, while it exists.
#include <climits>

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/services/AnalyticManager.h"
#include "tests/app/framework/saves/StoreFixture.h"

namespace {

class CoinChangeReport : public StoreFixture {
 public:
  void SetUp() override {
    StoreFixture::SetUp();
    AddGameManager();
    store = &Add<CoreGameDataManager>();
  }
  CoreGameData& M() { return store->DataModel(); }
  CoreGameDataManager* store = nullptr;
};

}  // namespace

TEST_F(CoinChangeReport, CoinsFloorAtZeroAndReportTheAbsoluteChange) {
  Add<AnalyticManager>();
  M().Coin = 300;
  store->ChangeCoin(-500, TypeChangeCoin::Minus, SourceCoin::Upgrade);
  EXPECT_EQ(M().Coin, 0);
  ASSERT_FALSE(infos.empty());
  EXPECT_EQ(infos.back(), "analytics CoinChange Source=Upgrade Type=Minus Amount=500");

  M().Coin = INT_MAX - 1;
  store->ChangeCoin(10, TypeChangeCoin::Add, SourceCoin::Win);
  EXPECT_EQ(M().Coin, INT_MAX);
  store->ChangeCoin(INT_MIN, TypeChangeCoin::Minus, SourceCoin::Purchase);
  EXPECT_EQ(M().Coin, 0);
  EXPECT_EQ(infos.back(), "analytics CoinChange Source=Purchase Type=Minus Amount=2147483647");
}

TEST_F(CoinChangeReport, NothingIsReportedOnceTheManagerIsGone) {
  AnalyticManager& analytics = Add<AnalyticManager>();
  world->Destroy(analytics.Object());
  store->ChangeCoin(25, TypeChangeCoin::Add, SourceCoin::Win);
  EXPECT_EQ(M().Coin, 25);
  for (const auto& line : infos) EXPECT_EQ(line.find("CoinChange"), std::string::npos) << line;
}
