#pragma once
// The square formation: rows and alternating columns, laid out by the sector in which the
// direction from the anchor to the enemy base falls.
#include "simulation/rules/common/Battle.h"

namespace Sim {

// Degrees, in (-180, 180], of the direction from the anchor to the enemy base on the ground plane.
Fixed CalculateAngle(const Frame& f, FixedVector3 spawnPos);
// The first sector whose bounds (both included) hold that angle, or -1.
int32_t CalculateIndexDeployByAngle(const Frame& f, const SquareDeploy& deploy, FixedVector3 spawnPos);
// The unit's offset from the anchor; every unit on the anchor in no sector or without columns.
FixedVector3 CalculatePos(const Frame& f, const SquareDeploy& deploy, byte maxColumn, FixedVector3 spawnPos,
                          int32_t curTroop);

}  // namespace Sim
