/*
 * Checks how constructions are given to a row of buttons: each case holds the row before, the
 * constructions standing now and the row expected, and one loop compares them through
 * AssignTroopButtons.
 */
#include "app/battle/Control/TroopButtonSlots.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Sim::EntityHandle;

constexpr EntityHandle kNone{};
constexpr EntityHandle A{1, 1}, B{2, 1}, C{3, 1}, D{4, 1};

struct Case {
  const char* what;
  // The expected row is as long as the slots: unused buttons hold kNone, and constructions beyond
  // the last button are left out. Constructions already on buttons keep the row's order, not the
  // list's.
  std::vector<EntityHandle> slots, constructions, expected;
};

TEST(TroopButtonSlots, NewConstructionsTakeTheFirstFreeButtonAndTheRestCloseUp) {
  const Case cases[] = {
      {"a first construction", {kNone, kNone, kNone}, {A}, {A, kNone, kNone}},
      {"a second one", {A, kNone, kNone}, {A, B}, {A, B, kNone}},
      {"nothing changed", {A, B, kNone}, {B, A}, {A, B, kNone}},
      {"the first lost: the rest close up", {A, B, C}, {B, C}, {B, C, kNone}},
      {"a middle one lost", {A, B, C}, {A, C}, {A, C, kNone}},
      {"lost and built in one go", {A, B, kNone}, {B, D}, {B, D, kNone}},
      {"more constructions than buttons", {A, B}, {A, B, C}, {A, B}},
      {"all lost", {A, B}, {}, {kNone, kNone}},
      // A reused entity slot with a new version is another construction.
      {"a new version of a lost one", {A, kNone}, {EntityHandle{1, 2}}, {EntityHandle{1, 2}, kNone}},
  };
  for (const Case& c : cases) EXPECT_EQ(AssignTroopButtons(c.slots, c.constructions), c.expected) << c.what;
}

}  // namespace
