#pragma once

#include <span>

#include "platform/sim/Physics3D.h"
#include "simulation/schema/FlowFieldRecords.h"

namespace Sim {

class Frame;

// v itself, or v scaled down to length max when it is longer.
FixedVector3 LimitLength(FixedVector3 v, Fixed max);

// This tick's neighbour hits of a mover (itself among them); empty without a steering
// component, without a query of this tick (-1 or a stale handle), or with fewer than
// two hits (the mover alone).
std::span<const Hit3D> NeighbourHits(Frame& f, const FlowFieldSteeringComp* steering);
// The hits of NeighbourHits that can weigh in range for `radius`, in the same order, found
// without the rest: with a positive radius only those whose surface lies closer than it,
// and maybe the mover itself alone.
std::span<const Hit3D> NeighbourHitsInRange(Frame& f, const FlowFieldSteeringComp* steering, EntityHandle mover,
                                            Fixed radius);

// How far into a neighbour's reach a hit lies, relative to radius: the hit counts
// only when the result is strictly between 0 and 1 (a zero radius never counts).
Fixed HitWeight(const Hit3D& hit, Fixed radius);
bool IsWeightInRange(Fixed weight);

}  // namespace Sim
