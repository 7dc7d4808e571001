#include "battle_bot/PointsAlongZ.h"

#include <algorithm>

namespace Players {

using Sim::Fixed;
using Sim::FixedVector3;

void PointsAlongZ::Assign(const std::vector<FixedVector3>& points) {
  sorted_.assign(points.begin(), points.end());
  std::sort(sorted_.begin(), sorted_.end(), [](const FixedVector3& a, const FixedVector3& b) { return a.Z < b.Z; });
}

bool PointsAlongZ::AnyWithin(const FixedVector3& centre, Fixed radius) const {
  // A point further along z than the radius is further away than it; a unit more covers the
  // rounding of squared lengths.
  const Fixed reach = radius + Fixed::One();
  const Fixed from = centre.Z - reach, to = centre.Z + reach;
  auto it =
      std::lower_bound(sorted_.begin(), sorted_.end(), from, [](const FixedVector3& p, Fixed z) { return p.Z < z; });
  for (; it != sorted_.end() && it->Z <= to; ++it)
    if (FixedVector3::WithinDistance(centre, *it, radius)) return true;
  return false;
}

}  // namespace Players
