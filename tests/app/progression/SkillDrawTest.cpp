// The skill draw's walk over the weights, its lookups and the counters it leaves.
#include <gtest/gtest.h>

#include <deque>
#include <numeric>

#include "app/progression/SkillDraw.h"
#include "content/loader/tables/MenuTables.h"

namespace {

using namespace Progression;

// Answers the rolls it was given, in order.
RandomRange Rolls(std::deque<int> rolls) {
  // The closure owns the queue and shortens it with each call, hence mutable.
  return [rolls](int min, int max) mutable {
    EXPECT_FALSE(rolls.empty()) << "more rolls than expected";
    // An exhausted queue is reported above and then answered with the lower bound, because front()
    // on an empty deque is undefined.
    const int r = rolls.empty() ? min : rolls.front();
    if (!rolls.empty()) rolls.pop_front();
    // The upper bound is exclusive, so a scripted roll that the real range could not produce fails
    // the test.
    EXPECT_GE(r, min);
    EXPECT_LT(r, max);
    return r;
  };
}

SkillContain Skill(UltiName name, SkillType type, SkillRarity rarity) {
  SkillContain s;
  s.NameSkill = name;
  s.Type = type;
  s.Rarity = rarity;
  s.Skill = "skills/" + std::string(UltiNameText(name));
  return s;
}

// Tests refer to these skills by position. The two attack skills at 2 and 3 are epic and
// legendary, which leaves attack without a common skill, and support has only the skill at 1.
SkillConfig Catalogue() {
  SkillConfig c;
  c.Skills = {Skill(UltiName::ATTACK_POWER_UP, SkillType::BUFF, SkillRarity::COMMON),
              Skill(UltiName::FAST_WORK, SkillType::SUPPORT, SkillRarity::EPIC),
              Skill(UltiName::THUNDER_STORM, SkillType::ATTACK, SkillRarity::EPIC),
              Skill(UltiName::EARTH_QUAKE, SkillType::ATTACK, SkillRarity::LEGENDARY)};
  // Weights belong to these lists by position: the row below gives support 10, buff 30 and attack
  // 60, and common 70, epic 25 and legendary 5.
  c.RateRDType = {SkillType::SUPPORT, SkillType::BUFF, SkillType::ATTACK};
  c.RateRDRarity = {SkillRarity::COMMON, SkillRarity::EPIC, SkillRarity::LEGENDARY};
  c.RateRandomSkill = {{{10, 30, 60}, {70, 25, 5}}};
  return c;
}

// The weights are added up from the back until the sum reaches the roll: attack up to 60, buff up
// to 60 + 30 = 90, support beyond. A roll equal to the sum still counts, so attack owns the 61
// rolls 0 to 60 and support only the nine from 91 to 99.
TEST(SkillDraw, TheWalkStartsAtTheLastWeight) {
  const SkillConfig c = Catalogue();
  const struct {
    int Roll;
    SkillType Type;
  } cases[] = {{0, SkillType::ATTACK}, {60, SkillType::ATTACK},  {61, SkillType::BUFF},
               {90, SkillType::BUFF},  {91, SkillType::SUPPORT}, {99, SkillType::SUPPORT}};
  for (const auto& k : cases) EXPECT_EQ(GetRandomSkillType(c, 0, Rolls({k.Roll})), k.Type) << "roll " << k.Roll;
  // Rarity weights {70, 25, 5}: LEGENDARY 0..5, EPIC 6..30, COMMON 31..99.
  EXPECT_EQ(GetRandomSkillRarity(c, 0, Rolls({5})), SkillRarity::LEGENDARY);
  EXPECT_EQ(GetRandomSkillRarity(c, 0, Rolls({6})), SkillRarity::EPIC);
  EXPECT_EQ(GetRandomSkillRarity(c, 0, Rolls({31})), SkillRarity::COMMON);
}

TEST(SkillDraw, ALargeCounterUsesTheLastRow) {
  SkillConfig c = Catalogue();
  c.RateRandomSkill.clear();
  for (int r = 0; r < 5; ++r) c.RateRandomSkill.push_back({{100, 0, 0}, {100, 0, 0}});
  // Only the last of the five rows favours attack, so the type drawn shows which row was read.
  // Counter 7 is past the end and uses index 4; counter 3 uses its own row and gives support.
  c.RateRandomSkill[4].RateRandomSkillType = {0, 0, 100};
  EXPECT_EQ(WeightRow(c, 7), &c.RateRandomSkill[4]);
  EXPECT_EQ(GetRandomSkillType(c, 7, Rolls({99})), SkillType::ATTACK);
  EXPECT_EQ(GetRandomSkillType(c, 3, Rolls({99})), SkillType::SUPPORT);
}

TEST(SkillDraw, ARarityTheTypeLacksPicksAmongTheWholeType) {
  const SkillConfig c = Catalogue();
  // ATTACK (roll 0), COMMON (roll 99): no attack skill is common, so both attack skills stand.
  const SkillDrawResult second = GetSkillByRate(c, 0, 0, Rolls({0, 99, 1}));
  // The third roll picks within the remaining list of two, where index 1 is the earthquake.
  EXPECT_EQ(second.Skill, &c.Skills[3]);
  // ATTACK, LEGENDARY: the earthquake alone.
  EXPECT_EQ(GetSkillByRate(c, 0, 0, Rolls({0, 0, 0})).Skill, &c.Skills[3]);
}

TEST(SkillDraw, ARowThatReachesNoTypeDrawsNothingAndSaysWhy) {
  SkillConfig c = Catalogue();
  // The weights reach only 30, so roll 30 still finds support at the end of the walk and 31 finds
  // nothing.
  c.RateRandomSkill[0].RateRandomSkillType = {10, 10, 10};
  EXPECT_EQ(GetRandomSkillType(c, 0, Rolls({30})), SkillType::SUPPORT);
  EXPECT_EQ(GetRandomSkillType(c, 0, Rolls({31})), std::nullopt);
  const SkillDrawResult none = GetSkillByRate(c, 0, 0, Rolls({31, 0}));
  EXPECT_EQ(none.Skill, nullptr);
  // The message has to name the weight row, because that is where the table needs correcting.
  EXPECT_NE(none.Error.find("row 0"), std::string::npos) << none.Error;
  // A type the catalogue has no skill of draws nothing either.
  c.RateRandomSkill[0].RateRandomSkillType = {100, 0, 0};
  // Removes the only support skill while the row now sends roll 50 to support, so the type is
  // drawn but has no candidates.
  c.Skills.erase(c.Skills.begin() + 1);
  const SkillDrawResult missing = GetSkillByRate(c, 0, 0, Rolls({50, 0}));
  EXPECT_EQ(missing.Skill, nullptr);
  EXPECT_NE(missing.Error.find("SUPPORT"), std::string::npos) << missing.Error;
}

// The two counters move independently. Starting from 3 and 4, the legendary attack skill clears
// both, the epic attack skill clears the type counter and raises the other to 5, and the common
// buff raises both.
TEST(SkillDraw, CountersRestartAfterAnAttackOrALegendarySkill) {
  const SkillConfig c = Catalogue();
  const struct {
    int Skill;
    DrawCounters After;
  } cases[] = {{3, {0, 0}}, {2, {0, 5}}, {0, {4, 5}}};
  for (const auto& k : cases) {
    const DrawCounters after = CountersAfterDraw(c.Skills[static_cast<size_t>(k.Skill)], {3, 4});
    EXPECT_EQ(after.TimeGetSkillType, k.After.TimeGetSkillType) << "skill " << k.Skill;
    EXPECT_EQ(after.TimeGetSkillRarity, k.After.TimeGetSkillRarity) << "skill " << k.Skill;
  }
}

TEST(SkillDraw, LookupsByIndexAndType) {
  const SkillConfig c = Catalogue();
  // The argument is a copy, so the lookup has to compare contents; comparing addresses would
  // answer -1.
  EXPECT_EQ(GetIndexBySkill(c, SkillContain(c.Skills[2])), 2);
  EXPECT_EQ(GetIndexBySkill(c, Skill(UltiName::HELL_FRAME, SkillType::ATTACK, SkillRarity::LEGENDARY)), -1);
  EXPECT_EQ(GetSkillByType(c, SkillType::ATTACK), &c.Skills[2]);
  // Roll 1 takes the second attack skill, where the plain lookup above returns the first.
  EXPECT_EQ(GetRandomSkillByType(c, SkillType::ATTACK, Rolls({1})), &c.Skills[3]);
  // The rarity filter works on the list it is given, so narrowing by type first leaves just the
  // epic attack skill and not the epic support one.
  EXPECT_EQ(GetListSkillRarity(SkillRarity::EPIC, GetListSkillType(c, SkillType::ATTACK)),
            (std::vector<const SkillContain*>{&c.Skills[2]}));
}

// Checks the shipped table instead of the small one. A row adding up to less than 99 would leave
// its highest rolls without a result.
TEST(SkillDraw, TheAuthoredWeightRowsAddUpTo100) {
  const MenuTables t = MenuTables::Load(MenuTables::Under(std::string(FORTLINE_SOURCE_DIR) + "/content"));
  const SkillConfig& c = t.SkillConfig;
  // With no rows the loop would check nothing and the test would pass.
  ASSERT_FALSE(c.RateRandomSkill.empty());
  for (size_t r = 0; r < c.RateRandomSkill.size(); ++r) {
    const auto& row = c.RateRandomSkill[r];
    EXPECT_EQ(std::accumulate(row.RateRandomSkillType.begin(), row.RateRandomSkillType.end(), 0), 100) << "row " << r;
    EXPECT_EQ(std::accumulate(row.RateRandomSkillRarity.begin(), row.RateRandomSkillRarity.end(), 0), 100)
        << "row " << r;
    // A weight without an entry at the same position in the type list would have nothing to draw.
    EXPECT_EQ(row.RateRandomSkillType.size(), c.RateRDType.size()) << "row " << r;
    EXPECT_EQ(row.RateRandomSkillRarity.size(), c.RateRDRarity.size()) << "row " << r;
    // Every type a row can draw has a skill in the catalogue.
    for (size_t k = 0; k < c.RateRDType.size(); ++k) {
      if (row.RateRandomSkillType[k] > 0) {
        EXPECT_FALSE(GetListSkillType(c, c.RateRDType[k]).empty());
      }
    }
  }
}

}  // namespace
