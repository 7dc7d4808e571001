#pragma once
// How hard an explosion pushes a unit: full force at the blast centre, weakening to nothing at
// its edge; units reaching into the blast from the edge or beyond get half the force.
#include "platform/sim/FixedVector.h"

namespace Sim::BlastPush {

// Falloff ratio of a taker at `taker` from a blast at `blast` (horizontal distance only).
// A blast without a radius has no inside: every taker gets the edge ratio 0.5.
Fixed FalloffRatio(FixedVector3 blast, FixedVector3 taker, Fixed radiusExplode);

// Push strength: the falloff ratio times `force`, never negative.
Fixed Strength(FixedVector3 blast, FixedVector3 taker, Fixed radiusExplode, Fixed force);

// Unit horizontal direction from the blast to the taker; zero for a taker straight above it.
FixedVector3 Direction(FixedVector3 blast, FixedVector3 taker);

}  // namespace Sim::BlastPush
