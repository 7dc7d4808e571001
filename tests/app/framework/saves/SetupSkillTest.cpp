// GameManager's settling of the skills taken into battle.
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "tests/app/framework/saves/StoreFixture.h"

namespace {

class SetupSkill : public StoreFixture {
 public:
  void SetUp() override {
    StoreFixture::SetUp();
    gm = &AddGameManager();
    campaign = &Add<MapModeDataManager>();
    store = &Add<CoreGameDataManager>();
    // Catalogue: six skills unlocking at levels 1, 2, 4, 6, 9, 12, all with unlock charges.
  }
  std::vector<UltiName> Taken() const {
    std::vector<UltiName> names;
    for (const SkillContain& s : gm->Skills) names.push_back(s.NameSkill);
    return names;
  }
  CoreGameData& M() { return store->DataModel(); }

  GameManager* gm = nullptr;
  MapModeDataManager* campaign = nullptr;
  CoreGameDataManager* store = nullptr;
};

}  // namespace

TEST_F(SetupSkill, UnlockedSkillsGetTheirChargesOnceAndFillTheSlots) {
  campaign->DataModel().CurLevel = 4;  // skills 0, 1 and 2 are unlocked
  gm->SetupSkill();
  for (int i : {0, 1, 2}) EXPECT_EQ(M().UltiStat[static_cast<size_t>(i)], (UltiStat{3, true, true})) << i;
  EXPECT_EQ(M().UltiStat[3], UltiStat{});
  EXPECT_EQ(M().SelectSkill, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(Taken(), (std::vector<UltiName>{UltiName::ATTACK_POWER_UP, UltiName::FAST_MOVE, UltiName::FAST_WORK}));

  // Again, with nothing changed: the same result and no second grant.
  gm->SetupSkill();
  EXPECT_EQ(M().UltiStat[0].Amount, 3);
  EXPECT_EQ(M().SelectSkill, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(Taken().size(), 3u);
}

TEST_F(SetupSkill, SkillsWithoutChargesLeaveTheSelection) {
  for (auto& s : M().UltiStat) s.IsExtraWhenUnlock = true;  // no unlock grants
  M().SelectSkill = {4, 2};
  M().UltiStat[4].Amount = 0;
  M().UltiStat[2].Amount = 5;
  M().UltiStat[5].Amount = 1;
  gm->SetupSkill();
  // 2 stays; the fill takes the first charged skills not yet chosen: 5.
  EXPECT_EQ(M().SelectSkill, (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(Taken(), (std::vector<UltiName>{UltiName::FAST_WORK, UltiName::EARTH_QUAKE}));
}

TEST_F(SetupSkill, NoChargesAnywhereLeavesEverythingEmpty) {
  for (auto& s : M().UltiStat) s.IsExtraWhenUnlock = true;
  M().SelectSkill = {0, 1};
  gm->SetupSkill();
  EXPECT_TRUE(M().SelectSkill.empty());
  EXPECT_TRUE(gm->Skills.empty());
}

TEST_F(SetupSkill, AFullSelectionWithChargesIsKept) {
  for (auto& s : M().UltiStat) s = {2, true, true};
  M().SelectSkill = {5, 3, 1};
  gm->SetupSkill();
  EXPECT_EQ(M().SelectSkill, (std::vector<int32_t>{5, 3, 1}));
  EXPECT_EQ(Taken(), (std::vector<UltiName>{UltiName::EARTH_QUAKE, UltiName::THUNDER_STORM, UltiName::FAST_MOVE}));
}
