// The refill by the clock on the profile store: a fake clock across refill moments and restarts.
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/StaminaRefill.h"
#include "platform/nrbf/Model.h"
#include "tests/app/framework/saves/StoreFixture.h"

namespace {

class Refill : public StoreFixture {
 public:
  void SetUp() override {
    StoreFixture::SetUp();
    Start();
  }
  void Start() {
    AddGameManager();
    store = &Add<CoreGameDataManager>();
  }
  void RestartGame() {
    Restart();
    Start();
  }
  int32_t Stamina() { return store->DataModel().Stamina; }
  CoreGameData Saved() { return Nrbf::Deserialize<CoreGameData>(Bytes("NewCoreGame.dat")); }

  CoreGameDataManager* store = nullptr;
};

}  // namespace

TEST_F(Refill, EachPeriodIsPaidOnceAcrossItsBoundary) {
  store->DataModel().Stamina = 100;
  store->ChangeStamina(-30);  // a battle's cost: the clock starts
  EXPECT_EQ(store->TimeRestoreSeconds(), Now + 1800);
  now = Now + 1799;
  EXPECT_EQ(StaminaRefill::CatchUp().SecondsLeft, 1);
  EXPECT_EQ(Stamina(), 70);
  now = Now + 1800;
  const auto paid = StaminaRefill::CatchUp();
  EXPECT_EQ(paid.Paid, 10);
  EXPECT_EQ(paid.SecondsLeft, 1800);
  // The countdown ran out in the menu and the popup reads the clock in the same second: one step.
  EXPECT_EQ(StaminaRefill::CatchUp().Paid, 0);
  EXPECT_EQ(Stamina(), 80);
  EXPECT_EQ(Saved().Stamina, 80);
}

TEST_F(Refill, ARestartNeitherRepaysNorLosesAPeriod) {
  store->DataModel().Stamina = 40;
  store->SetTimeRestore(Now + 1000);
  now = Now + 1000;
  EXPECT_EQ(StaminaRefill::CatchUp().Paid, 10);
  RestartGame();  // the file keeps the refill moment as a float
  EXPECT_EQ(Saved().TimeRestoreStamina, static_cast<float>(Now + 2800));
  EXPECT_EQ(StaminaRefill::CatchUp().Paid, 0);
  EXPECT_EQ(Stamina(), 50);
  // Off for three and a half hours: seven periods have passed, seven steps.
  RestartGame();
  now = store->TimeRestoreSeconds() + 6 * 1800 + 900;
  EXPECT_EQ(StaminaRefill::CatchUp().Paid, 50);  // seven steps would pass the threshold
  EXPECT_EQ(Stamina(), 100);
  RestartGame();
  EXPECT_EQ(StaminaRefill::CatchUp().Paid, 0);
  EXPECT_FALSE(StaminaRefill::CatchUp().Running);
}

TEST_F(Refill, TheFilesGrainCannotPayEverySecond) {
  // Around 2026 a float holds Unix seconds to 128 s: the stored moment may lie before the exact
  // one. Reading the clock every second for an hour after a restart pays two steps, not dozens.
  store->DataModel().Stamina = 10;
  store->SetTimeRestore(Now + 63);
  RestartGame();
  int32_t paid = 0;
  for (int i = 0; i < 3600; ++i, ++now) paid += StaminaRefill::CatchUp().Paid;
  EXPECT_EQ(paid, 20);
}

TEST_F(Refill, WithoutTheGameStateNothingChanges) {
  Restart();
  auto& alone = Add<CoreGameDataManager>();
  alone.DataModel().Stamina = 10;
  now = Now + 86400;
  EXPECT_FALSE(StaminaRefill::CatchUp().Running);
  EXPECT_EQ(alone.DataModel().Stamina, 10);
}
