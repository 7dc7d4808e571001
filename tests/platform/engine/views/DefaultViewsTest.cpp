/*
 * Checks that UnitSheetAddress turns a view address into a sheet path: sword-3 keeps its own name
 * under art/units, while archer, footman and catapult map to ranger-1, sword-1 and catapult-1.
 */
#include <gtest/gtest.h>

#include "platform/engine/views/DefaultViews.h"

using namespace Engine;

namespace {

TEST(DefaultViews, UnitViewsShowTheSheetOfTheirAddressAndTheTestTroopsBorrowOne) {
  const struct {
    const char* view;
    const char* sheet;
  } cases[] = {
      {"views/troops/sword-3", "art/units/troops/sword-3.png"},
      {"views/enemies/wolfrider", "art/units/enemies/wolfrider.png"},
      {"views/troops/archer", "art/units/troops/ranger-1.png"},
      {"views/troops/footman", "art/units/troops/sword-1.png"},
      {"views/troops/catapult", "art/units/troops/catapult-1.png"},
  };
  for (const auto& c : cases) EXPECT_EQ(UnitSheetAddress(c.view), c.sheet) << c.view;
}

}  // namespace
