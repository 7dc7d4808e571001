#include "simulation/combat/projectiles/HomingSteer.h"

#include <gtest/gtest.h>

namespace Sim {
namespace {

using namespace FixedLiterals;

const Fixed Tick = Fixed::FromRaw(1092);

bool Advance(Transform3D& t, FixedVector3 target, Fixed speed, Fixed turns, Fixed hit) {
  return HomingSteer::Advance(t, target, speed, turns, hit, Tick);
}

TEST(HomingSteer, TurnIsLimitedByTheTurnRate) {
  // Facing +z, target on +x: one turn per second allows 360 degrees times the tick (about 6).
  Transform3D t;
  EXPECT_FALSE(Advance(t, {10_fx, 0_fx, 0_fx}, 0_fx, 1_fx, 0_fx));
  Fixed turned = FixedQuaternion::Angle(FixedQuaternion::Identity(), t.Rotation);
  EXPECT_NEAR(static_cast<double>(turned.Raw), static_cast<double>((Tick * 360_fx).Raw), 4000.0);  // within 1 %
}

TEST(HomingSteer, FastTurnFacesTheTargetAtOnceAndACloseTargetIsReachedExactly) {
  // 0.5 units away with 60 units per second: the move is cut to the distance and lands on it.
  Transform3D t;
  EXPECT_TRUE(Advance(t, {0.5_fx, 0_fx, 0_fx}, 60_fx, 100_fx, 0.0001_fx));
  EXPECT_NEAR(static_cast<double>(t.Position.X.Raw), 32768.0, 64.0);
  EXPECT_NEAR(static_cast<double>(t.Position.Z.Raw), 0.0, 64.0);
}

TEST(HomingSteer, LimitedTurnMissesACloseTargetAndTriesAgain) {
  Transform3D t;
  EXPECT_FALSE(Advance(t, {0.5_fx, 0_fx, 0_fx}, 60_fx, 0.1_fx, 0.01_fx));
  EXPECT_GT(t.Position.Z, 0.49_fx);  // nearly straight ahead, by exactly the distance
}

TEST(HomingSteer, HitDistanceIsComparedWithTheSquaredDistance) {
  struct Case {
    Fixed gap, distanceHit;
    bool hit;
  };
  for (const Case& c :
       {Case{0.9_fx, 1_fx, true}, Case{1.1_fx, 1_fx, false}, Case{2_fx, 4_fx, true}, Case{3_fx, 4_fx, false}}) {
    Transform3D t;
    EXPECT_EQ(Advance(t, {0_fx, 0_fx, c.gap}, 0_fx, 1_fx, c.distanceHit), c.hit)
        << c.gap.ToString() << " within " << c.distanceHit.ToString();
  }
}

}  // namespace
}  // namespace Sim
