#pragma once

#include "units/Clips.h"
#include "units/Rig.h"

// The humanoid pose library: how a kind walks, strikes, uses its skill, falls
// and cheers, as keyframed poses shared by every humanoid.
namespace Units {

enum class Gait { March, Prowl, Stride, Stomp, Float };
enum class Strike { Slash, DualSlash, Thrust, Shoot, Crossbow, Throw, Slam, Cast, Punch };
enum class Special { Guard, Brace, Volley, Roar, Charge, Dodge, Crush, Flare, Channel, Aim };

struct Motion {
  Gait gait = Gait::March;
  Strike strike = Strike::Slash;
  Special special = Special::Roar;
};

// The pose at `t` through the clip: 0..1 exclusive for loops, inclusive otherwise.
Pose HumanPose(const Motion& motion, Clip clip, double t);
// The same clips for a rider on a saddle (legs astride, no far leg).
Pose RiderPose(const Motion& motion, Clip clip, double t);

// How far one loop of the walk carries the figure, in reference pixels, so its feet do not skate.
double WalkStride(const Motion& motion, const Build& build);

// Interpolation between keyframed poses, eased.
Pose Blend(const Pose& a, const Pose& b, double t);
struct Key {
  double t;
  Pose pose;
};
Pose Keyed(const Key* keys, int count, double t);

}  // namespace Units
