/*
 * Turns the horizontal offset between a blast and a taker into a push ratio, a strength and a
 * direction.
 */
#include "simulation/combat/projectiles/BlastPush.h"

namespace Sim::BlastPush {

namespace {
constexpr Fixed EdgeRatio = Fixed::FromRaw(32768);
}

Fixed FalloffRatio(FixedVector3 blast, FixedVector3 taker, Fixed radiusExplode) {
  if (radiusExplode.Raw <= 0) return EdgeRatio;
  Fixed dx = taker.X - blast.X;
  Fixed dz = taker.Z - blast.Z;
  Fixed d = FixedMath::Sqrt(dx * dx + dz * dz);
  // With radius 4, a taker 1 away gets 0.75 and one 3 away 0.25; at 4 or more the result is not
  // positive and EdgeRatio replaces it.
  Fixed r = (radiusExplode - d) / radiusExplode;
  return r.Raw <= 0 ? EdgeRatio : r;
}

Fixed Strength(FixedVector3 blast, FixedVector3 taker, Fixed radiusExplode, Fixed force) {
  return FixedMath::Max(Fixed::Zero(), FalloffRatio(blast, taker, radiusExplode) * force);
}

FixedVector3 Direction(FixedVector3 blast, FixedVector3 taker) {
  return FixedVector3{taker.X - blast.X, Fixed::Zero(), taker.Z - blast.Z}.Normalized();
}

}  // namespace Sim::BlastPush
