#pragma once
// Distances the combat rules measure between entities.
#include "platform/sim/EntityHandle.h"
#include "platform/sim/Fixed.h"

namespace Sim {

class Frame;

struct MyMathUtility {
  // Edge-to-edge distance: centre distance minus both collider radii (a sphere's radius, a
  // box's Z extent). A `b` without a usable collider counts with `a`'s radius (so the result
  // is not symmetric), and two entities without transforms stand at the origin. Negative
  // when they overlap.
  static Fixed RealDistance(Frame& f, EntityHandle a, EntityHandle b);
};

}  // namespace Sim
