#include "simulation/flowfield/SteeringSupport.h"

#include "platform/sim/Frame.h"
#include "simulation/schema/Constant.h"

namespace Sim {

FixedVector3 LimitLength(FixedVector3 v, Fixed max) { return v.Magnitude() > max ? v.Normalized() * max : v; }

namespace {

bool HasNeighbours(Frame& f, const FlowFieldSteeringComp* steering) {
  return steering && f.Physics().CountQueryHits(steering->QueryIndex, 2) == 2;
}

}  // namespace

std::span<const Hit3D> NeighbourHits(Frame& f, const FlowFieldSteeringComp* steering) {
  return HasNeighbours(f, steering) ? f.Physics().GetQueryHits(steering->QueryIndex) : std::span<const Hit3D>{};
}

// The query's radius is DETECT_RANGE, so DETECT_RANGE - Penetration is how far the
// neighbour's surface lies from the mover, and a weight below 1 needs it below `radius`.
// Two near hits are two hits; no near hit, or the mover alone, leaves nothing to weigh; only
// a single other near hit needs the count of them all.
std::span<const Hit3D> NeighbourHitsInRange(Frame& f, const FlowFieldSteeringComp* steering, EntityHandle mover,
                                            Fixed radius) {
  if (radius.Raw <= 0) return NeighbourHits(f, steering);
  if (!steering) return {};
  const std::span<const Hit3D> near = f.Physics().GetQueryHitsWithin(steering->QueryIndex, radius - Fixed::FromRaw(1));
  if (near.size() != 1 || near[0].Entity == mover) return near;
  return HasNeighbours(f, steering) ? near : std::span<const Hit3D>{};
}

Fixed HitWeight(const Hit3D& hit, Fixed radius) {
  if (radius.Raw == 0) return Fixed::Zero();
  return (Constant::DETECT_RANGE - hit.Penetration) / radius;
}

bool IsWeightInRange(Fixed weight) { return weight > Fixed::Zero() && weight < Fixed::One(); }

}  // namespace Sim
