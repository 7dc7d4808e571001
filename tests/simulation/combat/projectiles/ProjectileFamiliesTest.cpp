/*
 * Flies each kind of projectile from cast to impact and checks who is struck, with which effect,
 * and what ends the flight. Range wires a skill to a bullet asset and the bullet to an entity
 * prototype; Shoot activates the skill, which spawns the projectile, and Fly repeats the
 * projectile pass until none is left. The skill entity links the two halves: it carries target,
 * damage and step counter, and the effects applied on impact are read back from recorders. Bullet
 * must be called before Shoot, because activation looks for the bullet data.
 */
#include <gtest/gtest.h>

#include "simulation/combat/projectiles/ProjectileUpdate.h"
#include "simulation/schema/Constant.h"
#include "simulation/combat/projectiles/ProjectileDataConfig.h"
#include "tests/simulation/combat/support/RangedWorld.h"

namespace Sim {
namespace {

using namespace FixedLiterals;
using Testing::RangedWorld;

constexpr AttrEffectType Hurt = AttrEffectType::EF_DAMAGE_AMOUNT;
constexpr AttrEffectType Zap = AttrEffectType::EF_STUN;
constexpr AttrEffectType Star = AttrEffectType::EF_SLOW;

// An archer at the origin shooting at the enemy side through a skill entity.
struct Range {
  // The cast recorder is installed with the world, so follow-up casts are noted for the tests to
  // read.
  RangedWorld world{Testing::Systems(std::make_unique<Testing::CastRecorder>())};
  EntityHandle archer = world.Unit({}, Constant::ColliderLayerAlly);
  SimpleProjectileSkill& skill = world.Asset<SimpleProjectileSkill>();
  Testing::RecordingEffect& hurt = world.Effect(Hurt);
  AssetRefEntityPrototype shell;

  Range() {
    skill.effectDataForEnemy = {RangedWorld::Entry(Hurt)};
    skill.ActivationTime = 10_fx;
    auto& prototype = world.Asset<EntityPrototype>();
    // The prototype brings its own hit record, so every spawned shot starts with an empty one.
    prototype.With(Transform3D{}).With(ProjectileComp{}).With(SkillTrackingHitComp{});
    shell = AssetRefEntityPrototype{prototype.Id};
  }
  template <class P>
  P& Bullet() {
    // Links both ways: the bullet gets the prototype to spawn, and the skill gets the bullet. The
    // returned reference is the asset itself, so a test can still tune it before shooting.
    P& p = world.Asset<P>();
    p.ProjectileEntityPrototype = shell;
    p.ActivationTime = Fixed::Parse("10");
    skill.BulletData = AssetRefProjectileDataConfig{p.Id};
    return p;
  }
  // Casts the skill at the target, fired from `firePos`.
  EntityHandle Shoot(EntityHandle target, FixedVector3 firePos = {}) {
    EntityHandle s = world.SkillEntity(archer, target, firePos, Constant::LayerEnemy, skill.Id);
    world.Activate(skill, s);
    return s;
  }
  std::vector<EntityHandle> Projectiles() {
    // A list of handles made in advance, so callers do not walk the frame's components while
    // projectiles are removed.
    std::vector<EntityHandle> out;
    for (auto [e, p] : world.F().Filter<ProjectileComp>()) out.push_back(e);
    return out;
  }
  // Projectile passes until none is left (at most `ticks`); answers the passes made.
  int Fly(int ticks = 600) {
    // The check comes before each pass, so the answer is the number of passes that ran, and an
    // answer equal to the limit may mean that a shot is still flying. Only projectiles are
    // advanced; the skill entity is not updated here.
    int tick = 0;
    for (; tick < ticks && !Projectiles().empty(); ++tick) UpdateProjectiles(world.F());
    return tick;
  }
};

// Templates spell their values out: clang 14 leaves a consteval literal in a template unevaluated.
template <class P>
void Arc(P& p) {
  // Apex 0.5 and gravity -1 give a level flight of 2 s, cut into 20 steps of 0.1 s, one step per
  // pass for a single shot.
  p.H = Fixed::Parse("0.5");
  p.Gravity = Fixed::Parse("-1");
  p.Resolution = Fixed::Parse("20");
  // The ray is longer than one step of the flights that are meant to hit: 12 units in 20 steps is
  // 0.6 per pass, so no gap opens between rays.
  p.DistanceRayCast = Fixed::Parse("1");
  // Far below the ground, so that the height does not end a flight before the ray or the blast
  // can.
  p.Height = Fixed::Parse("-5");
}

TEST(RayShot, AimsAtAStillTargetAndLeadsAMovingOneByHalfItsSpeed) {
  for (bool moving : {false, true}) {
    Range r;
    Arc(r.Bullet<SimpleProjectileRaycast>());
    EntityHandle enemy = r.world.Unit({0_fx, 0_fx, 6_fx}, Constant::ColliderLayerEnemy);
    // The enemy faces +x, away from the line of fire, so the lead shows up in X alone.
    r.world.F().Get<Transform3D>(enemy)->Rotation = FixedQuaternion::LookRotation({1_fx, 0_fx, 0_fx});
    MoveComp move;
    move.IsMoving = moving;
    move.CurSpeed = 4_fx;
    r.world.F().Add(enemy, move);
    r.Shoot(enemy, {0_fx, 1_fx, 0_fx});
    ASSERT_EQ(r.Projectiles().size(), 1u);
    EntityHandle shot = r.Projectiles()[0];
    const ProjectileComp* comp = r.world.F().Get<ProjectileComp>(shot);
    // Half of speed 4 leads the aim by 2 units along the facing, which is 131072 raw; a target
    // that is not moving gets no lead even though its speed is set.
    EXPECT_NEAR(static_cast<double>(comp->TargetPos.X.Raw), moving ? 131072.0 : 0.0, 16.0) << moving;
    EXPECT_EQ(comp->FirePos, (FixedVector3{0_fx, 1_fx, 0_fx}));
    // The entity appears at the archer, while the fire point is only stored; it starts to count
    // with the first step on the arc.
    EXPECT_EQ(r.world.F().Get<Transform3D>(shot)->Position, FixedVector3::Zero());  // at the archer
  }
}

TEST(RayShot, HitsTheTargetOnceAndVanishes) {
  Range r;
  Arc(r.Bullet<SimpleProjectileRaycast>());
  EntityHandle enemy = r.world.Unit({0_fx, 0_fx, 6_fx}, Constant::ColliderLayerEnemy);
  EntityHandle skillEntity = r.Shoot(enemy);
  EXPECT_LT(r.Fly(), 40);
  ASSERT_EQ(r.hurt.On(enemy), 1);
  // The effect names the archer as giver, not the skill entity that carried the shot.
  EXPECT_EQ(r.hurt.Applied[0].Giver, r.archer);
  EXPECT_EQ(r.world.F().Get<SkillFieldsInfoComp>(skillEntity)->Target, enemy);
}

TEST(RayShot, ABystanderInTheWayTakesTheHitAndBecomesTheTarget) {
  Range r;
  Arc(r.Bullet<SimpleProjectileRaycast>());
  r.skill.effectDataForEnemy = {RangedWorld::Entry(Hurt)};
  EntityHandle enemy = r.world.Unit({0_fx, 0_fx, 12_fx}, Constant::ColliderLayerEnemy);
  // Close to the archer on the same line, so the ray meets this unit long before the one aimed at.
  EntityHandle bystander = r.world.Unit({0_fx, 0_fx, 1.2_fx}, Constant::ColliderLayerEnemy);
  EntityHandle skillEntity = r.Shoot(enemy);
  r.Fly();
  EXPECT_EQ(r.hurt.On(bystander), 1);
  EXPECT_EQ(r.hurt.On(enemy), 0);
  EXPECT_EQ(r.world.F().Get<SkillFieldsInfoComp>(skillEntity)->Target, bystander);
}

TEST(RayShot, FallingToTheHeightRemovesItInThatTick) {
  Range r;
  auto& bullet = r.Bullet<SimpleProjectileRaycast>();
  Arc(bullet);
  bullet.Resolution = 10_fx;
  // Reaching the height exactly is enough to end the flight, since the first sample lies at 0
  // itself.
  bullet.Height = 0_fx;
  EntityHandle enemy = r.world.Unit({0_fx, 0_fx, 6_fx}, Constant::ColliderLayerEnemy);
  r.world.F().Remove<PhysicsCollider3D>(enemy);  // nothing to hit: only the height ends the flight
  r.Shoot(enemy);
  EXPECT_EQ(r.Fly(), 1);  // the first step samples t = 0, at height 0
}

TEST(RayShot, StarShotAppliesTheEffectsOfTheShootersStar) {
  Range r;
  Arc(r.Bullet<ProjectileEffectRaycast>());
  auto& star = r.world.Effect(Star);
  SkillEffectDataConfigByLEVEL star0, star1;
  star1.EffectByIndex = {RangedWorld::Entry(Star)};
  // The list is indexed by star: an archer with star 1 uses the second entry. The skill's ordinary
  // enemy effects are not applied as well, which is why Hurt stays at 0.
  r.skill.EffectDataUpgrade = {star0, star1};
  TroopStats stats;
  stats.Star = 1;
  r.world.F().Add(r.archer, stats);
  EntityHandle enemy = r.world.Unit({0_fx, 0_fx, 6_fx}, Constant::ColliderLayerEnemy);
  r.Shoot(enemy);
  r.Fly();
  EXPECT_EQ(star.On(enemy), 1);
  EXPECT_EQ(r.hurt.On(enemy), 0);
}

TEST(RayShot, NoTargetNoProjectile) {
  Range r;
  Arc(r.Bullet<SimpleProjectileRaycast>());
  EntityHandle skillEntity = r.Shoot(EntityHandle::None());
  EXPECT_TRUE(r.Projectiles().empty());
  // The activation still completes without a target; it merely spawns nothing.
  EXPECT_EQ(r.world.F().Get<SkillFieldsInfoComp>(skillEntity)->StepSkill, StepSkill::ACTIVE_SKILL);
}

TEST(PassiveShot, TheShootersStarChoosesTheProjectile) {
  struct Case {
    byte star;
    int entries;
    int expected;  // -1: BulletData
  };
  // Stars count from 1, so star 1 takes entry 0. Stars beyond the list take its last entry: star 5
  // with two entries gives entry 1. An empty list falls back to BulletData.
  for (const Case& c : {Case{0, 2, -1}, Case{1, 2, 0}, Case{2, 2, 1}, Case{5, 2, 1}, Case{3, 0, -1}}) {
    RangedWorld w;
    auto& skill = w.Asset<ProjectileSkillPassiveConfig>();
    // These ids are only compared, so no assets need to stand behind them.
    skill.BulletData = AssetRefProjectileDataConfig{AssetId{100}};
    for (int i = 0; i < c.entries; ++i)
      skill.BulletPassiveDatas.push_back(AssetRefProjectileDataConfig{AssetId{static_cast<uint64_t>(200 + i)}});
    AssetId expected{c.expected < 0 ? 100u : static_cast<uint64_t>(200 + c.expected)};
    // For star 0 the check reads BulletData directly; BulletForStar is asked from star 1 upwards.
    EXPECT_EQ(c.star == 0 ? skill.BulletData.Id : skill.BulletForStar(c.star).Id, expected) << int{c.star};
  }
}

struct Homing : Range {
  EntityHandle first = world.Unit({0_fx, 0_fx, 4_fx}, Constant::ColliderLayerEnemy);

  template <class P>
  P& Follow() {
    P& p = Bullet<P>();
    // At about 60 ticks per second this is half a unit per pass, so the 4 units to the first enemy
    // take about eight passes.
    p.Speed = Fixed::Parse("30");
    // HomingSteer compares this with the squared distance, so 0.25 means within half a unit.
    p.DistanceHit = Fixed::Parse("0.25");
    // Turns per second: 10 turns allow about 60 degrees in one tick.
    p.RotationSpeed = Fixed::Parse("10");
    return p;
  }
};

TEST(HomingShot, ChasesItsTargetAndHitsIt) {
  Homing h;
  h.Follow<SimpleProjectileFollow>();
  h.Shoot(h.first);
  EXPECT_LT(h.Fly(), 30);
  EXPECT_EQ(h.hurt.On(h.first), 1);
}

TEST(HomingShot, ATargetGoneInFlightEndsItWithoutEffect) {
  Homing h;
  h.Follow<SimpleProjectileFollow>();
  h.Shoot(h.first);
  // One pass while the target lives, so that it disappears in the middle of the flight. The next
  // pass then removes the shot, which is the single pass counted below.
  UpdateProjectiles(h.world.F());
  h.world.F().Destroy(h.first);
  EXPECT_EQ(h.Fly(), 1);
  EXPECT_TRUE(h.hurt.Applied.empty());
}

TEST(ChainShot, JumpsToUnrecordedNonWallNeighboursUpToItsBound) {
  struct Case {
    byte bound;
    int afterBound;  // targets reached after the first
  };
  // The bound counts the jumps after the first hit: 0 stops there, 2 reaches both neighbours, and
  // 5 also ends at two because no unrecorded unit is left.
  for (const Case& c : {Case{2, 2}, Case{0, 0}, Case{5, 2}}) {
    Homing h;
    auto& chain = h.Follow<ProjectileOverlapFollow>();
    chain.TimeBound = c.bound;
    chain.Radius = 3_fx;
    // The two effects tell the hits apart: the first target gets the skill's own effect, those
    // reached by a jump get this one.
    chain.EffectAfterBound = RangedWorld::Entry(Zap);
    auto& zap = h.world.Effect(Zap);
    // The wall is the nearest neighbour of the first enemy, so a chain that did not skip walls
    // would strike it.
    EntityHandle wall = h.world.Unit({0_fx, 0_fx, 5_fx}, Constant::ColliderLayerEnemy);
    h.world.F().Add(wall, WallBaseComp{});
    EntityHandle second = h.world.Unit({0_fx, 0_fx, 6_fx}, Constant::ColliderLayerEnemy);
    // 4 units from the first enemy but 2 from the second, so the chain gets here by way of the
    // second.
    EntityHandle third = h.world.Unit({0_fx, 0_fx, 8_fx}, Constant::ColliderLayerEnemy);
    h.Shoot(h.first);
    h.Fly();
    EXPECT_EQ(h.hurt.On(h.first), 1) << int{c.bound};
    EXPECT_EQ(zap.On(h.first), 0);
    EXPECT_EQ(zap.On(second), c.afterBound >= 1 ? 1 : 0) << int{c.bound};
    EXPECT_EQ(zap.On(third), c.afterBound >= 2 ? 1 : 0) << int{c.bound};
    EXPECT_EQ(zap.On(wall) + h.hurt.On(wall), 0);
    EXPECT_EQ(h.hurt.On(second) + h.hurt.On(third), 0);
  }
}

struct Catapult : Range {
  SimpleProjectileSkill& followUp = world.Asset<SimpleProjectileSkill>();

  template <class P>
  P& Boulder() {
    P& p = Bullet<P>();
    Arc(p);
    // Radius is for the contact that sets off the blast, RadiusExplode for how far the blast
    // reaches.
    p.Radius = Fixed::Parse("0.5");
    p.RadiusExplode = Fixed::Parse("4");
    p.Force = Fixed::Parse("10");
    // Set only where the bullet type has such a field, so one helper serves exploding shots with
    // and without a follow-up.
    if constexpr (requires { p.SkillAfterOnHit; }) p.SkillAfterOnHit = AssetRefSkillDataConfig{followUp.Id};
    return p;
  }
  EntityHandle Pushable(FixedVector3 at) {
    EntityHandle e = world.Unit(at, Constant::ColliderLayerEnemy);
    // The push is read back from this body's Force.
    world.F().Add(e, PhysicsBody3D::Create(1_fx));
    return e;
  }
  size_t FollowUps() { return world.Recorder().Casts.size(); }
};

TEST(ExplodingShot, BlastStrikesAndPushesEveryoneInItAndCastsTheFollowUpOnce) {
  Catapult c;
  c.Boulder<ProjectileOverlapEffect>();
  EntityHandle target = c.Pushable({0_fx, 0_fx, 8_fx});
  EntityHandle beside = c.Pushable({2_fx, 0_fx, 8_fx});
  EntityHandle above = c.Pushable({0_fx, 3_fx, 8_fx});
  EntityHandle skillEntity = c.Shoot(target);
  // Set before the flight, because the follow-up takes its damage from the skill entity at the
  // time of the explosion.
  c.world.F().Get<SkillFieldsInfoComp>(skillEntity)->Damage = 7_fx;
  c.Fly();
  for (EntityHandle e : {target, beside, above}) EXPECT_EQ(c.hurt.On(e), 1);
  // Three units are struck, but the follow-up is cast once per blast and not once per unit.
  ASSERT_EQ(c.FollowUps(), 1u);
  EXPECT_EQ(c.world.Recorder().Casts[0].Damage, 7_fx);
  EXPECT_EQ(c.world.Recorder().Casts[0].Skill, &c.followUp);
  const FixedVector3& besidePush = c.world.F().Get<PhysicsBody3D>(beside)->Force;
  EXPECT_GT(besidePush.X, 0_fx);  // away from the blast, weaker than at its centre
  EXPECT_LT(besidePush.Magnitude(), c.world.F().Get<PhysicsBody3D>(target)->Force.Magnitude());
  // The push is horizontal and the blast shares this unit's X, so no sideways force may appear.
  EXPECT_EQ(c.world.F().Get<PhysicsBody3D>(above)->Force.X, 0_fx);
}

TEST(ExplodingShot, FallingToTheHeightExplodesAndABlastOfNobodyCastsNoFollowUp) {
  Catapult c;
  auto& boulder = c.Boulder<ProjectileOverlapEffect>();
  boulder.Height = 0_fx;
  EntityHandle target = c.Pushable({0_fx, 0_fx, 30_fx});
  // Without a collider nothing stops the ray, so only the height ends the flight. The blast goes
  // off at the start of the arc, 30 units from the target, and finds nobody.
  c.world.F().Remove<PhysicsCollider3D>(target);
  c.Shoot(target);
  EXPECT_EQ(c.Fly(), 1);
  EXPECT_EQ(c.FollowUps(), 0u);
}

TEST(ExplodingShot, BlastWithoutRadiusPushesWithHalfTheForce) {
  Catapult c;
  auto& boulder = c.Boulder<SimpleProjectileOverlapDataConfig>();
  // A radius of 0 cannot scale the force by distance, so the push is the flat half: 5 of 10.
  boulder.RadiusExplode = 0_fx;  // reaches only a collider around the blast point
  boulder.Radius = 0.05_fx;
  EntityHandle target = c.Pushable({0_fx, 0_fx, 6_fx});
  c.Shoot(target);
  c.Fly();
  EXPECT_EQ(c.hurt.On(target), 1);
  EXPECT_NEAR(static_cast<double>(c.world.F().Get<PhysicsBody3D>(target)->Force.Magnitude().Raw),
              static_cast<double>((5_fx).Raw), 64.0);  // within the rounding of the direction
}

TEST(Volley, AimsAlongXAndItsShotsShareOneStepCounter) {
  Catapult c;
  auto& volley = c.Boulder<ProjectileOverlapWithAngle>();
  volley.Amount = 3;
  // Used as the distance between aim points along X, not as degrees: around X 1 the shots aim at
  // 1, 3 and -1.
  volley.Angle = 2_fx;
  EntityHandle target = c.Pushable({1_fx, 0_fx, 30_fx});
  c.world.F().Remove<PhysicsCollider3D>(target);
  EntityHandle skillEntity = c.Shoot(target);
  std::vector<Fixed> aims;
  for (EntityHandle p : c.Projectiles()) aims.push_back(c.world.F().Get<ProjectileComp>(p)->TargetPos.X);
  EXPECT_EQ(aims, (std::vector<Fixed>{1_fx, 3_fx, -1_fx}));
  UpdateProjectiles(c.world.F());
  // One pass moves three shots, and each raises the common counter. They therefore sample steps 0,
  // 1 and 2, and a volley uses up the steps of its flight three times as fast as a single shot.
  EXPECT_EQ(c.world.F().Get<SkillFieldsInfoComp>(skillEntity)->CurResolution, 3_fx);
}

}  // namespace
}  // namespace Sim
