#pragma once
// Distances the combat rules measure between entities.
#include <optional>

#include "platform/sim/EntityHandle.h"
#include "platform/sim/Fixed.h"

namespace Sim {

class Frame;
struct Transform3D;

struct MyMathUtility {
  // Edge-to-edge distance: centre distance minus both collider radii (a sphere's radius, a
  // box's Z extent). A `b` without a usable collider counts with `a`'s radius (so the result
  // is not symmetric), and two entities without transforms stand at the origin. Negative
  // when they overlap.
  static Fixed RealDistance(Frame& f, EntityHandle a, EntityHandle b);

  // What RealDistance reads of one entity, for searches that measure from one entity to many.
  struct Extent {
    const Transform3D* Transform = nullptr;
    std::optional<Fixed> Radius;
  };
  static Extent ExtentOf(Frame& f, EntityHandle e);
  static Fixed RealDistance(const Extent& a, const Extent& b);
  // RealDistance(a, b) <= limit, decided without the root.
  static bool RealDistanceAtMost(const Extent& a, const Extent& b, Fixed limit);
};

}  // namespace Sim
