#pragma once
// An immediate overlap of a turned box against the colliders on a layer mask, for strikes
// shaped as boxes. Hits come in the physics layer's order: centre distance, then entity index.
#include <vector>

#include "platform/sim/FixedQuaternion.h"
#include "platform/sim/Physics3D.h"

namespace Sim {

std::vector<Hit3D> OverlapBox(Frame& f, FixedVector3 centre, FixedVector3 extents, FixedQuaternion rotation, int32_t layerMask);

}  // namespace Sim
