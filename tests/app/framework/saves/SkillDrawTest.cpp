// The shop's skill draw on the profile: a row that reaches no type grants nothing and logs why;
// a granted skill moves the profile's counters on.
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/SkillDraw.h"
#include "platform/engine/Random.h"
#include "tests/app/framework/saves/StoreFixture.h"

namespace {

class SkillDrawOnProfile : public StoreFixture {
 public:
  void SetUp() override {
    StoreFixture::SetUp();
    gm = &AddGameManager();
    store = &Add<CoreGameDataManager>();
  }
  GameManager* gm = nullptr;
  CoreGameDataManager* store = nullptr;
};

TEST_F(SkillDrawOnProfile, ARowThatReachesNoTypeDrawsNothingAndLogsWhy) {
  for (auto& row : gm->SkillConfig.RateRandomSkill) row.RateRandomSkillType = {0, 0, 0};
  // Only a roll of 0 reaches a type with weights of 0; every seed below rolls above it.
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    Engine::Random::Seed(seed);
    errors.clear();
    EXPECT_EQ(DrawSkillByRate(), nullptr) << "seed " << seed;
    ASSERT_EQ(errors.size(), 1u) << "seed " << seed;
    EXPECT_NE(errors[0].find("No skill drawn"), std::string::npos) << errors[0];
  }
}

TEST_F(SkillDrawOnProfile, AGrantedSkillMovesTheCountersOnAndSaves) {
  const auto& skills = gm->SkillConfig.Skills;
  const SkillContain* attack = nullptr;
  const SkillContain* common = nullptr;
  for (const SkillContain& s : skills) {
    if (s.Type == SkillType::ATTACK && s.Rarity == SkillRarity::LEGENDARY) attack = &s;
    if (s.Type != SkillType::ATTACK && s.Rarity == SkillRarity::COMMON) common = &s;
  }
  ASSERT_TRUE(attack && common);
  SetupRateSkill(*common);
  SetupRateSkill(*common);
  EXPECT_EQ(store->DataModel().TimeGetSkillType, 2);
  EXPECT_EQ(store->DataModel().TimeGetSkillRarity, 2);
  SetupRateSkill(*attack);
  EXPECT_EQ(store->DataModel().TimeGetSkillType, 0);
  EXPECT_EQ(store->DataModel().TimeGetSkillRarity, 0);
  EXPECT_TRUE(std::filesystem::exists(File("NewCoreGame.dat")));
}

TEST_F(SkillDrawOnProfile, TheAuthoredRowsAlwaysDrawASkill) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    Engine::Random::Seed(seed);
    EXPECT_NE(DrawSkillByRate(), nullptr) << "seed " << seed;
  }
  EXPECT_TRUE(errors.empty());
}

}  // namespace
