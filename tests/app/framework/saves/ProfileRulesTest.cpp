// The player profile's operations and their edge cases.
#include <climits>
#include <stdexcept>

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/DataStore/SaveLibrary.h"
#include "platform/nrbf/Model.h"
#include "tests/app/framework/saves/StoreFixture.h"

namespace {

// These tests drive the profile store through its public operations and compare three things: the
// model in memory, the bytes on disk and the exact refill time. SetUp adds the game state first,
// then the campaign, then the profile store. Tests often write to the model directly to reach an
// edge quickly. Such a write is not saved until a store operation saves, so a check against the
// file only makes sense after one.
class Profile : public StoreFixture {
 public:
  void SetUp() override {
    StoreFixture::SetUp();
    gm = &AddGameManager();
    campaign = &Add<MapModeDataManager>();
    store = &Add<CoreGameDataManager>();
  }
  CoreGameData& M() { return store->DataModel(); }
  // Decodes the file anew on each call, so it shows what a restart would load and not what memory
  // holds.
  CoreGameData Saved() { return Nrbf::Deserialize<CoreGameData>(Bytes("NewCoreGame.dat")); }
  // True when the file on disk holds exactly the model in memory.
  bool SavedIsCurrent() { return Nrbf::Serialize(Saved(), SaveLibrary) == Nrbf::Serialize(M(), SaveLibrary); }

  // Set once by SetUp. A test that calls Restart() adds its components again and uses the new
  // references instead of these.
  GameManager* gm = nullptr;
  MapModeDataManager* campaign = nullptr;
  CoreGameDataManager* store = nullptr;
};

}  // namespace

TEST_F(Profile, CoinChangeWithoutAnalyticsStillSaves) {
  store->ChangeCoin(25, TypeChangeCoin::Add, SourceCoin::Win);
  EXPECT_EQ(Saved().Coin, 25);
  for (const auto& line : infos) EXPECT_EQ(line.find("CoinChange"), std::string::npos);
}

// Additions stop at INT_MAX and subtractions stop at 0: a gem change of -3 from 0 stays 0, and
// INT_MAX plus INT_MAX stays INT_MAX.
TEST_F(Profile, GemsAndCountersNeitherWrapNorGoNegative) {
  store->ChangeGem(-3);
  EXPECT_EQ(M().Gem, 0);
  M().Gem = INT_MAX;
  store->ChangeGem(INT_MAX);
  EXPECT_EQ(M().Gem, INT_MAX);
  M().MatchNumber = INT_MAX;
  store->SetMatchNumber();
  EXPECT_EQ(M().MatchNumber, INT_MAX);
  store->SetOnboarding();
  store->ChangeTutorialDefault();
  store->UpgradeBase();
  // Type is raised once and rarity twice, so the expected 1 and 2 would expose a mix-up of the two
  // counters.
  store->SetTimeGetSkillType();
  store->SetTimeGetSkillRarity();
  store->SetTimeGetSkillRarity();
  EXPECT_EQ(M().IndexOnBoarding, 1);
  EXPECT_EQ(M().IndexTutorialMenu, 1);
  EXPECT_EQ(M().LevelBase, 1);
  EXPECT_EQ(M().TimeGetSkillType, 1);
  EXPECT_EQ(M().TimeGetSkillRarity, 2);
  store->ResetTimeGetSkillType();
  store->ResetTimeGetSkillRarity();
  EXPECT_EQ(M().TimeGetSkillType + M().TimeGetSkillRarity, 0);
  EXPECT_TRUE(SavedIsCurrent());
}

// The clock restarts only when a change takes stamina from at or above 300 to below it; 300 - 10 =
// 290 does, so the next refill is due 1800 seconds from now.
TEST_F(Profile, FallingFromTheStaminaCapStartsTheRefillClock) {
  M().Stamina = 300;
  // The 5 is a marker no clock reading would produce, so finding it later proves the refill time
  // was left alone.
  store->SetTimeRestore(5);
  store->ChangeStamina(-10);
  EXPECT_EQ(M().Stamina, 290);
  EXPECT_EQ(store->TimeRestoreSeconds(), Now + 1800);
  EXPECT_EQ(Saved().TimeRestoreStamina, static_cast<float>(Now + 1800));

  store->SetTimeRestore(5);
  M().Stamina = 295;
  store->ChangeStamina(-10);
  EXPECT_EQ(store->TimeRestoreSeconds(), 5);  // already below the cap

  M().Stamina = 400;  // rewards may pass the cap
  store->ChangeStamina(-50);
  EXPECT_EQ(store->TimeRestoreSeconds(), 5);  // still at or above it
  // 350 - 1000 stops at 0 and crosses the cap on the way, so the clock starts again.
  store->ChangeStamina(-1000);
  EXPECT_EQ(M().Stamina, 0);
  EXPECT_EQ(store->TimeRestoreSeconds(), Now + 1800);
  M().Stamina = INT_MAX;
  store->ChangeStamina(5);
  EXPECT_EQ(M().Stamina, INT_MAX);
  // The comma operator sets the stamina before the check runs: 99 is too little, 100 is just
  // enough.
  EXPECT_FALSE((M().Stamina = 99, store->CheckStamina()));
  EXPECT_TRUE((M().Stamina = 100, store->CheckStamina()));
}

TEST_F(Profile, RefillTimesStayExactWhereTheFileRoundsThem) {
  store->SetTimeRestore(Now + 1);
  // Between 2^30 and 2^31 a float moves in steps of 128, so adding 1800 to a float there would
  // really add 1792 and a thousand steps would end 8000 seconds short. The store therefore has to
  // add on an integer.
  for (int i = 0; i < 1000; ++i) store->ChangeTimeRestore(1800);
  EXPECT_EQ(store->TimeRestoreSeconds(), Now + 1 + 1800000);
  const float stored = Saved().TimeRestoreStamina;
  EXPECT_EQ(stored, static_cast<float>(Now + 1 + 1800000));
  store->ChangeTimeRestore(-1800001);
  EXPECT_EQ(store->TimeRestoreSeconds(), Now);
  // After a restart the exact value starts from the file's float.
  Restart();
  AddGameManager();
  auto& again = Add<CoreGameDataManager>();
  EXPECT_EQ(again.TimeRestoreSeconds(), static_cast<int64_t>(static_cast<float>(Now)));
}

// Without the game state, the stamina and level operations return without changing or saving, and
// the queries answer false or -1. Index 0 is valid, so the missing state is the only reason for
// doing nothing.
TEST_F(Profile, StaminaNeedsTheGameState) {
  Restart();
  auto& alone = Add<CoreGameDataManager>();
  const auto before = Bytes("NewCoreGame.dat");
  alone.ChangeStamina(50);
  alone.UpgradeLevel(0);
  alone.SetLevel(0, 3);
  EXPECT_EQ(alone.DataModel().Stamina, 0);
  EXPECT_EQ(alone.DataModel().TroopStats[0].Level, 0);
  EXPECT_FALSE(alone.SetFirstOpen());
  EXPECT_EQ(alone.HaveArmyUnlock(), -1);
  EXPECT_EQ(alone.HaveArmyUpgrade(), -1);
  EXPECT_EQ(Bytes("NewCoreGame.dat"), before);  // nothing was saved
}

TEST_F(Profile, UpgradeLevelStopsAtTheCapAndStepsStars) {
  const auto before = Bytes("NewCoreGame.dat");
  // This direct write makes memory differ from the file, so any save by the refused upgrade would
  // show up in the byte comparison.
  M().TroopStats[1].Level = 29;
  store->UpgradeLevel(1);
  EXPECT_EQ(M().TroopStats[1].Level, 29);
  EXPECT_EQ(Bytes("NewCoreGame.dat"), before);  // no save

  M().TroopStats[2].Level = 4;  // the first star applies from level 5
  store->UpgradeLevel(2);
  EXPECT_EQ(M().TroopStats[2].Level, 5);
  EXPECT_EQ(M().TroopStats[2].Star, 1);
  store->UpgradeLevel(2);
  EXPECT_EQ(M().TroopStats[2].Star, 1);
  EXPECT_EQ(M().TroopStats[0].Star, 0);  // below every star level the star is left alone
  EXPECT_TRUE(SavedIsCurrent());
}

TEST_F(Profile, SetLevelTakesTheStarFromTheClampedLevel) {
  gm->CoreGameConfig.MaxLevelGetStar = {5, 10, 40};
  // 200 is clamped to 29 first; 29 passes 5 and 10 but not 40, giving two stars. Counting from the
  // raw 200 would give three.
  store->SetLevel(3, 200);
  EXPECT_EQ(M().TroopStats[3].Level, 29);
  EXPECT_EQ(M().TroopStats[3].Star, 2);
  store->SetLevel(3, 12);
  EXPECT_EQ(M().TroopStats[3].Star, 2);
  EXPECT_TRUE(SavedIsCurrent());
}

TEST_F(Profile, DeckSwapsATroopThatIsAlreadyInTheDeck) {
  M().Deck = {0, 3, 5, -1, 7};
  // Troop 7 already sits in slot 4, so it trades places with the 5 in slot 2 and no troop appears
  // twice. An empty slot holds -1.
  store->SetDeck(2, 7);
  EXPECT_EQ(M().Deck, (std::vector<int32_t>{0, 3, 7, -1, 5}));
  store->SetDeck(2, 7);
  EXPECT_EQ(M().Deck, (std::vector<int32_t>{0, 3, 7, -1, 5}));
  store->SetDeck(3, 9);
  EXPECT_EQ(M().Deck, (std::vector<int32_t>{0, 3, 7, 9, 5}));
  EXPECT_TRUE(SavedIsCurrent());
}

TEST_F(Profile, SkillSlotsSwapAndANegativeSlotIsTheFirst) {
  M().SelectSkill = {1, 4};
  store->SetupSkillToSlot(-1, 2);
  EXPECT_EQ(M().SelectSkill, (std::vector<int32_t>{2, 4}));
  // Skill 4 is in slot 1, so it swaps with the 2 in slot 0, turning {2, 4} into {4, 2}.
  store->SetupSkillToSlot(0, 4);
  EXPECT_EQ(M().SelectSkill, (std::vector<int32_t>{4, 2}));
  EXPECT_EQ(store->GetIndexSkillWhenSelect(2), 1);
  EXPECT_EQ(store->GetIndexSkillWhenSelect(5), -1);
  store->AddSelectSkill(5);
  EXPECT_EQ(store->GetIndexSkillWhenSelect(5), 2);
  EXPECT_TRUE(SavedIsCurrent());
}

TEST_F(Profile, SkillChargesUnlockAndNeverGoBelowZero) {
  store->ChangeAmountSkill(3, 2);
  EXPECT_EQ(M().UltiStat[3], (UltiStat{2, true, false}));
  store->ChangeAmountSkill(3, -5);
  EXPECT_EQ(M().UltiStat[3].Amount, 0);
  M().UltiStat[3].Amount = INT_MAX;
  store->ChangeAmountSkill(3, 1);
  EXPECT_EQ(M().UltiStat[3].Amount, INT_MAX);
  store->SetSkillExra(3);
  EXPECT_TRUE(M().UltiStat[3].IsExtraWhenUnlock);
  EXPECT_TRUE(SavedIsCurrent());
}

// The lists hold 35 troops, 5 deck slots and 6 skills, so 35, 5 and 6 are the first indices past
// the end. The throw has to come before any save.
TEST_F(Profile, IndicesOutsideTheListsChangeNothing) {
  const auto before = Bytes("NewCoreGame.dat");
  EXPECT_THROW(store->PurchaseTroop(35), std::out_of_range);
  EXPECT_THROW(store->UpgradeLevel(-1), std::out_of_range);
  EXPECT_THROW(store->SetLevel(99, 1), std::out_of_range);
  EXPECT_THROW(store->SetDeck(5, 1), std::out_of_range);
  EXPECT_THROW(store->ChangeAmountSkill(6, 1), std::out_of_range);
  EXPECT_THROW(store->SetSkillExra(-2), std::out_of_range);
  EXPECT_THROW(store->SetupSkillToSlot(0, 1), std::out_of_range);  // no skill selected yet
  EXPECT_EQ(Bytes("NewCoreGame.dat"), before);
}

TEST_F(Profile, FirstOpenPreparesAFreshProfileOnce) {
  int called = 0;
  EXPECT_TRUE(store->SetFirstOpen([&] { ++called; }));
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(M().IsFirstOpen);
  EXPECT_EQ(M().CurDay, static_cast<int32_t>(Now / 86400));
  EXPECT_EQ(M().Stamina, 300);
  EXPECT_EQ(store->TimeRestoreSeconds(), Now);
  EXPECT_TRUE(SavedIsCurrent());

  // A second preparation would put this back to 300 and call the callback again.
  M().Stamina = 120;
  EXPECT_TRUE(store->SetFirstOpen([&] { ++called; }));  // tutorial not finished: no change
  EXPECT_EQ(called, 1);
  EXPECT_EQ(M().Stamina, 120);
  store->ChangeFirstOpen();
  EXPECT_FALSE(store->SetFirstOpen());
  EXPECT_FALSE(Saved().IsFirstOpen);
}

TEST_F(Profile, ArmyUnlockNeedsLevelCoinsAndAGemRow) {
  auto& rows = gm->TroopUpgradeDriven.StatUpgrades;
  rows[1].UnlockAtLevel = 2;
  rows[1].PurchaseCost = 100;
  rows[2].UnlockAtLevel = 3;
  rows[2].PurchaseCost = 50;
  // Row 3 is free and open from level 0, so its empty gem list alone keeps it from being offered.
  rows[3].GemUpgrade.clear();
  rows[3].UnlockAtLevel = 0;
  rows[3].PurchaseCost = 0;
  rows[4].UnlockAtLevel = 9;
  EXPECT_EQ(store->HaveArmyUnlock(), -1);  // level 0, no coins; row 3 has no gem steps
  campaign->DataModel().CurLevel = 3;
  // Row 1 costs 100 and is skipped with 60 coins; row 2 costs 50 and is found. With 100 coins the
  // earlier row wins.
  M().Coin = 60;
  EXPECT_EQ(store->HaveArmyUnlock(), 2);
  M().Coin = 100;
  EXPECT_EQ(store->HaveArmyUnlock(), 1);
  store->PurchaseTroop(1);
  // Row 2 is still affordable, so PurchaseTroop marks the troop as owned without taking the 100
  // coins itself.
  EXPECT_EQ(store->HaveArmyUnlock(), 2);
}

// Cost rows are indexed by the current level, so entry 4 prices the step from 4 to 5. A default
// profile owns only troop 0, which leaves the answer to this one row.
TEST_F(Profile, ArmyUpgradeNeedsCoinsAndGemsForAStarStep) {
  auto& row = gm->TroopUpgradeDriven.StatUpgrades[0];
  row.CoinUpgrade.assign(29, 10);
  row.GemUpgrade.assign(29, 0);
  row.GemUpgrade[4] = 7;                    // the step from level 4 reaches star 1
  EXPECT_EQ(store->HaveArmyUpgrade(), -1);  // no coins
  M().Coin = 10;
  EXPECT_EQ(store->HaveArmyUpgrade(), 0);
  M().TroopStats[0].Level = 4;  // the next level reaches star 1: gems needed
  EXPECT_EQ(store->HaveArmyUpgrade(), -1);
  M().Gem = 6;
  EXPECT_EQ(store->HaveArmyUpgrade(), -1);
  M().Gem = 7;
  EXPECT_EQ(store->HaveArmyUpgrade(), 0);
  M().TroopStats[0].Level = 29;
  EXPECT_EQ(store->HaveArmyUpgrade(), -1);
  gm->CoreGameConfig.MaxLevelGetStar.clear();  // no stars at all
  M().TroopStats[0].Level = 3;
  EXPECT_EQ(store->HaveArmyUpgrade(), 0);
  // Level 3 needs entry 3, but only entries 0 and 1 remain.
  row.CoinUpgrade.resize(2);  // a short cost row: no price, no upgrade
  EXPECT_EQ(store->HaveArmyUpgrade(), -1);
}
