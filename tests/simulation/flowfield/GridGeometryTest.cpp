/*
 * Checks the mapping between world positions and cell indices in both directions. X selects one of
 * 40 rows and Z one of 48 columns, each cell 2 wide, with the world origin at the corner where
 * cell 984 = 20 * 48 + 24 begins.
 */
#include <gtest/gtest.h>

#include "simulation/flowfield/GridGeometry.h"

namespace Sim {
namespace {

using namespace FlowGrid;

struct PositionCase {
  const char* Name;
  Fixed X, Z;
  int Index;
};

TEST(GridGeometry, PositionsMapToCellsAndClampToTheEdges) {
  const PositionCase cases[] = {
      {"origin", Fixed::FromInt(0), Fixed::FromInt(0), 984},
      {"lowest corner", Fixed::FromInt(-40), Fixed::FromInt(-48), 0},
      {"highest corner", Fixed::Parse("39.9"), Fixed::Parse("47.9"), 1919},
      {"far outside", Fixed::FromInt(1000), Fixed::FromInt(-1000), 1872},
      {"upper bound itself", Fixed::FromInt(40), Fixed::FromInt(48), 1919},
      {"just below zero halves toward zero", Fixed::FromRaw(-1), Fixed::FromRaw(-1), 984},
      {"just below a cell edge", Fixed::Parse("-0.01"), Fixed::Parse("1.99"), IndexOf(19, 24)},
  };
  for (const PositionCase& c : cases) {
    // The height of 7 must not affect the index.
    EXPECT_EQ(CellIndexByPos({c.X, Fixed::FromInt(7), c.Z}), c.Index) << c.Name;
  }
}

TEST(GridGeometry, CellCentresLieInsideTheirCells) {
  for (int index : {0, 47, 48, 984, 1872, 1919}) {
    EXPECT_EQ(CellIndexByPos(CellCentre(index)), index);
  }
  EXPECT_EQ(CellCentre(984), FixedVector3::FromInt(1, 0, 1));
  EXPECT_EQ(CellCentre(0), FixedVector3::FromInt(-39, 0, -47));
}

}  // namespace
}  // namespace Sim
