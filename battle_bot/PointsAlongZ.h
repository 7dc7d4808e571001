#pragma once
// Points sorted along z, the way from base to base along which a battle spreads: whether any
// lies within a distance of a centre is asked of those in the slab of that width around the
// centre only, with the same answer as asking them all.
#include <vector>

#include "platform/sim/FixedVector.h"

namespace Players {

class PointsAlongZ {
 public:
  // Takes a copy of the points (the buffer is kept from one call to the next).
  void Assign(const std::vector<Sim::FixedVector3>& points);
  // Whether FixedVector3::WithinDistance(centre, p, radius) holds for some point p.
  bool AnyWithin(const Sim::FixedVector3& centre, Sim::Fixed radius) const;

 private:
  std::vector<Sim::FixedVector3> sorted_;
};

}  // namespace Players
