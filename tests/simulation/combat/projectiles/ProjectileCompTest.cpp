/*
 * Checks the parts of a projectile's life that its component handles: stepping along the arc, the
 * life timer, the ray hit, and the pass that updates or removes projectiles. A projectile refers
 * to a skill entity, which holds its shooter, its target and the step counter, so most results
 * depend on that entity being alive and active. Shot builds this chain for every test.
 */
#include <gtest/gtest.h>

#include "simulation/combat/projectiles/LaunchData.h"
#include "simulation/combat/projectiles/ProjectileUpdate.h"
#include "simulation/schema/Constant.h"
#include "simulation/combat/projectiles/ProjectileDataConfig.h"
#include "tests/simulation/combat/support/RangedWorld.h"

namespace Sim {
namespace {

using namespace FixedLiterals;
using Testing::RangedWorld;

// Gravity -1 and an apex 0.5 above a level aim point: two seconds of flight.
constexpr Fixed H = 0.5_fx, G = -1_fx, Resolution = 10_fx;

// Counts its updates.
class CountingProjectile : public ProjectileDataConfig {
 public:
  // Leaves the projectile where it is, so a pass over it shows only whether the update was called.
  void UpdateProjectile(Frame&, EntityHandle, ProjectileComp&) const override { ++Updates; }
  // Mutable because UpdateProjectile is const.
  mutable int Updates = 0;
};

// Built in the order of dependence: owner and target first, then the skill entity that names them,
// then the projectile that names the skill entity.
struct Shot {
  RangedWorld world;
  EntityHandle owner, target, skill, projectile;

  explicit Shot(FixedVector3 skillFirePos = {}) {
    owner = world.Unit({}, Constant::ColliderLayerAlly);
    target = world.Unit({4_fx, 0_fx, 2_fx}, Constant::ColliderLayerEnemy);
    skill = world.SkillEntity(owner, target, skillFirePos, Constant::LayerEnemy);
    // Without the active step the projectile pass would leave the shot waiting, as the last case
    // of the removal test shows.
    world.F().Get<SkillFieldsInfoComp>(skill)->StepSkill = StepSkill::ACTIVE_SKILL;
    projectile = world.Projectile(skill, {}, {}, {4_fx, 0_fx, 2_fx});
  }
  // Looks the component up anew at each call; use it only while the projectile exists.
  Transform3D& T() { return *world.F().Get<Transform3D>(projectile); }
  ProjectileComp& P() { return *world.F().Get<ProjectileComp>(projectile); }
  // The counter lives on the skill entity, not on the projectile.
  Fixed Steps() { return world.F().Get<SkillFieldsInfoComp>(skill)->CurResolution; }
};

TEST(ProjectileComp, PathStepsSampleTheArcByTheSkillEntitysCounter) {
  Shot shot;
  // A place off the arc shows that a step sets the position from the arc and does not add to the
  // old one.
  shot.T().Position = {9_fx, 9_fx, 9_fx};
  shot.P().DrawPath(shot.world.F(), H, G, Resolution, shot.T());
  EXPECT_EQ(shot.T().Position, FixedVector3::Zero());  // the first step samples t = 0
  // Each call samples the counter first and raises it afterwards, so call number n uses step n -
  // 1, at t = (n - 1) * 2 / 10.
  for (int step = 1; step <= 10; ++step) shot.P().DrawPath(shot.world.F(), H, G, Resolution, shot.T());
  EXPECT_EQ(shot.T().Position, (FixedVector3{4_fx, 0_fx, 2_fx}));  // the eleventh samples t = 2
  EXPECT_EQ(shot.Steps(), 11_fx);
  shot.P().DrawPath(shot.world.F(), H, G, Resolution, shot.T());
  EXPECT_LT(shot.T().Position.Y, 0_fx);  // and the arc goes on below the aim point
}

TEST(ProjectileComp, PathStartsAtTheSkillEntitysFirePointAndFacesTheTravel) {
  Shot shot({0_fx, 1_fx, 0_fx});
  // The fifth call uses step 4: 4 * 2 / 10 = 0.8 s.
  for (int step = 0; step < 5; ++step) shot.P().DrawPath(shot.world.F(), H, G, Resolution, shot.T());
  // t = 0.8: (1.6, 0.48, 0.8) of the arc, shifted up by the fire offset (within the rounding of 0.8).
  FixedVector3 expected{1.6_fx, 1.48_fx, 0.8_fx};
  for (Fixed FixedVector3::*axis : {&FixedVector3::X, &FixedVector3::Y, &FixedVector3::Z})
    EXPECT_NEAR(static_cast<double>((shot.T().Position.*axis).Raw), static_cast<double>((expected.*axis).Raw), 8.0);
  FixedVector3 before = shot.T().Position;
  shot.P().DrawPath(shot.world.F(), H, G, Resolution, shot.T());
  FixedVector3 travel = (shot.T().Position - before).Normalized();
  // A dot product above 0.99 allows about 8 degrees between facing and travel.
  EXPECT_GT(FixedVector3::Dot(shot.T().Forward(), travel), 0.99_fx);
}

TEST(ProjectileComp, PathWithoutTurningKeepsTheRotation) {
  Shot shot;
  for (int step = 0; step < 3; ++step) shot.P().DrawPathNoRotate(shot.world.F(), H, G, Resolution, shot.T());
  EXPECT_EQ(shot.T().Rotation, FixedQuaternion::Identity());
  // The step without turning raises the same counter.
  EXPECT_EQ(shot.Steps(), 3_fx);
}

// The counter and the fire point are out of reach once the skill entity is gone, so the step must
// leave the position alone.
TEST(ProjectileComp, PathStepWithoutSkillEntityDoesNothing) {
  Shot shot;
  shot.world.F().Destroy(shot.skill);
  shot.T().Position = {1_fx, 1_fx, 1_fx};
  shot.P().DrawPath(shot.world.F(), H, G, Resolution, shot.T());
  EXPECT_EQ(shot.T().Position, (FixedVector3{1_fx, 1_fx, 1_fx}));
}

TEST(ProjectileComp, LifeTimerEndsTheProjectileOnTheTickAfterItReachesTheLimit) {
  Shot shot;
  Fixed tick = shot.world.F().DeltaTime();
  // One tick short of the limit: the first call brings the timer to exactly 1. The limit is
  // checked before the tick is added, so only the second call sees it reached.
  shot.P().ActiveTime = 1_fx - tick;
  ProjectileComp::CoolDown(shot.world.F(), shot.projectile, 1_fx);
  ASSERT_TRUE(shot.world.F().Exists(shot.projectile));
  EXPECT_EQ(shot.P().ActiveTime, 1_fx);
  ProjectileComp::CoolDown(shot.world.F(), shot.projectile, 1_fx);
  EXPECT_FALSE(shot.world.F().Exists(shot.projectile));
}

TEST(ProjectileComp, RayHitOnSceneryRemovesTheProjectileAndKeepsTheTarget) {
  Shot shot;
  auto& config = shot.world.Asset<CountingProjectile>();
  shot.P().ProjectileDataRef = AssetRefProjectileDataConfig{config.Id};
  // The unturned projectile looks along +z, so the rock 1 unit ahead lies within the ray of 2.
  shot.world.Rock({0_fx, 0_fx, 1_fx}, Constant::ColliderLayerEnemy);
  ProjectileComp::RayCast(shot.world.F(), shot.projectile, 2_fx, nullptr);
  EXPECT_FALSE(shot.world.F().Exists(shot.projectile));
  // Scenery must not replace the target, which stays the unit the skill was cast at.
  EXPECT_EQ(shot.world.F().Get<SkillFieldsInfoComp>(shot.skill)->Target, shot.target);
}

TEST(ProjectileComp, RayHitOnAUnitRetargetsTheSkillEntity) {
  Shot shot;
  auto& config = shot.world.Asset<CountingProjectile>();
  shot.P().ProjectileDataRef = AssetRefProjectileDataConfig{config.Id};
  // The bystander stands on the ray, while the original target at (4, 0, 2) is off to the side.
  // The hit unit takes over as target, so effects applied through the skill entity go to whoever
  // was really struck.
  EntityHandle bystander = shot.world.Unit({0_fx, 0_fx, 1_fx}, Constant::ColliderLayerEnemy);
  ProjectileComp::RayCast(shot.world.F(), shot.projectile, 2_fx, nullptr);
  EXPECT_FALSE(shot.world.F().Exists(shot.projectile));
  EXPECT_EQ(shot.world.F().Get<SkillFieldsInfoComp>(shot.skill)->Target, bystander);
}

// One unit is on the right layer but 3 units away, the other within reach but on the shooter's
// layer; either one being hit would remove the projectile.
TEST(ProjectileComp, RayMissesWhatIsBeyondItsLengthOrOffItsLayers) {
  Shot shot;
  shot.world.Unit({0_fx, 0_fx, 3_fx}, Constant::ColliderLayerEnemy);  // too far
  shot.world.Unit({0_fx, 0_fx, 1_fx}, Constant::ColliderLayerAlly);   // own side
  ProjectileComp::RayCast(shot.world.F(), shot.projectile, 2_fx, nullptr);
  EXPECT_TRUE(shot.world.F().Exists(shot.projectile));
}

TEST(UpdateProjectiles, RemovesProjectilesWhoseSkillEntityOrShooterIsGone) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*Break)(Shot&);
    bool survives;
    int updates;
  };
  for (const Case& c : {
           Case{"live", [](Shot&) {}, true, 1},
           Case{"skill entity gone", [](Shot& s) { s.world.F().Destroy(s.skill); }, false, 0},
           Case{"shooter gone", [](Shot& s) { s.world.F().Destroy(s.owner); }, false, 0},
           Case{"skill still casting",
                [](Shot& s) { s.world.F().Get<SkillFieldsInfoComp>(s.skill)->StepSkill = StepSkill::NONE; }, true, 0},
       }) {
    // A new world per case, so that what one case destroys does not reach the next.
    Shot shot;
    auto& config = shot.world.Asset<CountingProjectile>();
    shot.P().ProjectileDataRef = AssetRefProjectileDataConfig{config.Id};
    c.Break(shot);
    UpdateProjectiles(shot.world.F());
    EXPECT_EQ(shot.world.F().Exists(shot.projectile), c.survives) << c.name;
    // A removed projectile must not get a last update, and one whose skill is not yet active is
    // kept but not moved.
    EXPECT_EQ(config.Updates, c.updates) << c.name;
  }
}

}  // namespace
}  // namespace Sim
