#include "simulation/flowfield/SteeringSupport.h"

#include "platform/sim/Frame.h"
#include "simulation/schema/Constant.h"

namespace Sim {

FixedVector3 LimitLength(FixedVector3 v, Fixed max) { return v.Magnitude() > max ? v.Normalized() * max : v; }

std::span<const Hit3D> NeighbourHits(Frame& f, const FlowFieldSteeringComp* steering) {
  if (!steering) return {};
  const std::span<const Hit3D> hits = f.Physics().GetQueryHits(steering->QueryIndex);
  return hits.size() < 2 ? std::span<const Hit3D>{} : hits;
}

Fixed HitWeight(const Hit3D& hit, Fixed radius) {
  if (radius.Raw == 0) return Fixed::Zero();
  return (Constant::DETECT_RANGE - hit.Penetration) / radius;
}

bool IsWeightInRange(Fixed weight) { return weight > Fixed::Zero() && weight < Fixed::One(); }

}  // namespace Sim
