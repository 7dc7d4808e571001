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
  // The last coin change analytics holds (queued: analytics has not started here).
  static Services::EventParameters LastReport(const AnalyticManager& analytics) {
    // An empty queue gives an empty list, which can't equal a real report, so a missing report
    // fails the comparison instead of reading past the end.
    return analytics.Waiting().empty() ? Services::EventParameters{} : analytics.Waiting().back().value;
  }
  // The type is fixed to Minus because both reports compared below are subtractions.
  static Services::EventParameters Report(const char* source, const char* amount) {
    return {{"Source", source}, {"Type", "Minus"}, {"Amount", amount}};
  }
  CoreGameDataManager* store = nullptr;
};

}  // namespace

TEST_F(CoinChangeReport, CoinsFloorAtZeroAndReportTheAbsoluteChange) {
  // The manager has to exist before the coins change, or there is nobody to queue the report.
  const auto& analytics = Add<AnalyticManager>();
  M().Coin = 300;
  store->ChangeCoin(-500, TypeChangeCoin::Minus, SourceCoin::Upgrade);
  EXPECT_EQ(M().Coin, 0);
  // The report holds the 500 asked for, not the 300 that could be taken.
  EXPECT_EQ(LastReport(analytics), Report("Upgrade", "500"));

  M().Coin = INT_MAX - 1;
  store->ChangeCoin(10, TypeChangeCoin::Add, SourceCoin::Win);
  // Adding 10 to INT_MAX - 1 would overflow an int, so the balance stops at INT_MAX.
  EXPECT_EQ(M().Coin, INT_MAX);
  // INT_MIN has no positive counterpart in an int; its absolute amount is reported as INT_MAX,
  // 2147483647.
  store->ChangeCoin(INT_MIN, TypeChangeCoin::Minus, SourceCoin::Purchase);
  EXPECT_EQ(M().Coin, 0);
  EXPECT_EQ(LastReport(analytics), Report("Purchase", "2147483647"));
}

TEST_F(CoinChangeReport, NothingIsReportedOnceTheManagerIsGone) {
  AnalyticManager& analytics = Add<AnalyticManager>();
  world->Destroy(analytics.Object());
  store->ChangeCoin(25, TypeChangeCoin::Add, SourceCoin::Win);
  // The balance must change even with no manager left to tell.
  EXPECT_EQ(M().Coin, 25);
  EXPECT_TRUE(analytics.Waiting().empty());
}
