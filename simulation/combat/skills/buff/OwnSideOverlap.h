#pragma once
// Sphere overlap around a unit that finds its own side: the mask is the single bit of the unit's
// collider layer. A unit without a collider has no layer and finds nobody.
#include <optional>
#include <vector>

#include "platform/sim/Physics3D.h"

namespace Sim {
class Frame;
namespace OwnSideOverlap {

// Hits around the unit's position in the query's order; none when the unit has no transform.
std::optional<std::vector<Hit3D>> Around(Frame& f, EntityHandle unit, Fixed radius);

}  // namespace OwnSideOverlap
}  // namespace Sim
