// The developer panel's inputs: what is read, and what is refused with a message naming it.
#include "app/devtools/Admin/AdminInputs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One bad input per row. The input name becomes the generated test's suffix, so it must be unique
// and hold only letters, digits or underscores.
struct Refusal {
  const char* input;
  std::string AdminFields::*field;  // or, when null, the troop row below
  // Counts from zero, while the message counts from one: row 0 is named "Troop 1" and row 4 "Troop
  // 5".
  int troop;
  const char* text;
  const char* named;  // the refusal's message names the input
};

class AdminRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(AdminRefusalTest, RefusesEverythingWithAMessage) {
  const Refusal& r = GetParam();
  AdminFields fields;
  // Troop 2's level 3 is valid, so without the bad input it would give an entry; that is what
  // gives the empty troopLevels below its meaning.
  fields.troops = {"", "3", "", "", ""};
  fields.gold = std::string("500");  // fine on its own, refused with the rest
  (r.field ? fields.*r.field : fields.troops[static_cast<std::size_t>(r.troop)]) = std::string(r.text);
  const AdminPlan plan = PlanAdmin(fields, AdminLimits{});
  // The valid inputs add no error of their own. Stopping here on a wrong count also keeps
  // errors[0] from being read on an empty list.
  ASSERT_EQ(plan.errors.size(), 1u);
  EXPECT_NE(plan.errors[0].find(r.named), std::string::npos) << plan.errors[0];
  EXPECT_FALSE(plan.gold) << "nothing applies when one input is refused";
  EXPECT_TRUE(plan.troopLevels.empty());
}

// Several rows sit just past a limit: level 41 follows the last one, 40, and troop level 30
// follows 29, both of which the test below accepts. A NaN compares false with every bound, so a
// plain range check would let it through. 300 does not fit the byte a troop level is kept in, and
// the Gems text is beyond a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Inputs, AdminRefusalTest,
                         ::testing::Values(Refusal{"TimeScaleZero", &AdminFields::timeScale, 0, "0", "Time scale"},
                                           Refusal{"TimeScaleNegative", &AdminFields::timeScale, 0, "-2", "Time scale"},
                                           Refusal{"TimeScaleNaN", &AdminFields::timeScale, 0, "nan", "Time scale"},
                                           Refusal{"TimeScaleInfinite", &AdminFields::timeScale, 0, "inf",
                                                   "Time scale"},
                                           Refusal{"TimeScaleHuge", &AdminFields::timeScale, 0, "1e30", "Time scale"},
                                           Refusal{"TimeScaleWord", &AdminFields::timeScale, 0, "fast", "Time scale"},
                                           Refusal{"LevelZero", &AdminFields::level, 0, "0", "Level"},
                                           Refusal{"LevelPastTheLast", &AdminFields::level, 0, "41", "Level"},
                                           Refusal{"MapSeven", &AdminFields::map, 0, "7", "Map"},
                                           Refusal{"TroopAboveTheCap", nullptr, 0, "30", "Troop 1"},
                                           Refusal{"TroopByte", nullptr, 4, "300", "Troop 5"},
                                           Refusal{"CoinsHalfANumber", &AdminFields::gold, 0, "12abc", "Coins"},
                                           Refusal{"GemsOverflow", &AdminFields::gem, 0, "99999999999", "Gems"},
                                           Refusal{"StaminaFraction", &AdminFields::stamina, 0, "2.5", "Stamina"},
                                           Refusal{"FieldOfViewFlat", &AdminFields::camera, 0, "0", "field of view"}),
                         [](const auto& info) { return std::string(info.param.input); });

TEST(AdminInputsTest, ReadsWhatIsInRangeAndLeavesWhatIsEmpty) {
  using S = std::string;  // moved in: the compiler misreads a literal copied into a string here
  AdminFields fields;
  // The position in the list is the troop's index. The blanks around 12 are dropped and empty rows
  // give no entry, so only {1, 12} and {4, 29} come out.
  fields.troops = {"0", " 12 ", "", "", "29"};
  fields.gold = S("+500");
  fields.gem = S("-20");
  // Levels and maps are typed from one and planned from zero: 40 becomes 39, and map 4 becomes 3.
  fields.level = S("40");
  fields.map = S("4");
  fields.timeScale = S("0.5");
  const AdminPlan plan = PlanAdmin(fields, AdminLimits{});
  ASSERT_TRUE(plan.Accepted()) << plan.errors.front();
  const std::vector<std::pair<int, uint8_t>> troops = {{1, 12}, {4, 29}};
  EXPECT_EQ(plan.troopLevels, troops) << "a 0 leaves its troop alone";
  EXPECT_EQ(plan.gold, 500);
  EXPECT_EQ(plan.gem, -20);
  // An input the test never filled plans nothing, here and for the field of view below.
  EXPECT_FALSE(plan.stamina);
  EXPECT_EQ(plan.level, 39);
  EXPECT_EQ(plan.map, 3);
  EXPECT_EQ(plan.timeScale, 0.5f);
  EXPECT_FALSE(plan.fieldOfView);
}

}  // namespace
