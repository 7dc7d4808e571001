// Edge distances, the target searches with their wall filters and orders, attacking walls,
// and the decisions the state machines ask.
#include <gtest/gtest.h>

#include "simulation/combat/ai/Decisions.h"
#include "simulation/combat/attack/MyMathUtility.h"
#include "simulation/schema/config/DeployConfig.h"
#include "simulation/schema/config/PhaseDataConfig.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"
#include "tests/simulation/combat/CombatWorld.h"

namespace Sim::CombatTest {
namespace {

// The layer on which opponents are placed; the mask Constant::LayerEnemy covers it.
constexpr int EnemyLayer = 11;

// Schedules the attacker's target query and answers it, as the tick's first steps do.
void Query(Frame& f, EntityHandle e) {
  // The touches are recorded for the positions held at this moment. A test that moves, changes or
  // destroys something between this call and the search gives the search a stale list on purpose.
  AttackComp& a = *f.Get<AttackComp>(e);
  a.attack.QueryIndex = f.Physics().AddOverlapSphere(f.Get<Transform3D>(e)->Position, a.attack.DetectedRange, a.Layer);
  PhysicsSystem3D{}.Update(f);
}

// Records what the hook is handed, which is the target held before the search, not the one just
// found. The list is mutable because the hook is const.
class FoundTargetLog : public AttackCompLogicConfig {
 public:
  mutable std::vector<EntityHandle> Previous;
  void OnFoundTarget(Frame&, EntityHandle, EntityHandle target, Fixed) const override { Previous.push_back(target); }
};

// Overlapping spheres give a negative distance: 1 - 1 - 1 is -1. An entity without a collider
// borrows the radius of the first argument only, so 5 - 1 - 1 is 3 one way and 5 - 1 is 4 the
// other. Swapping the arguments can therefore change the result.
TEST(RealDistance, EdgeToEdgeAndItsAsymmetry) {
  World w;
  Frame& f = w.Start();
  const EntityHandle a = w.Unit({.Radius = Fixed::One()});
  const EntityHandle b = w.Unit({.Position = FixedVector3::FromInt(1, 0, 0), .Radius = Fixed::One()});
  EXPECT_EQ(MyMathUtility::RealDistance(f, a, b), -Fixed::One());  // overlapping spheres
  const EntityHandle bare = f.Create();
  f.Add(bare, Transform3D::At(FixedVector3::FromInt(5, 0, 0)));
  EXPECT_EQ(MyMathUtility::RealDistance(f, a, bare), Fixed::FromInt(3));  // counted with a's radius
  EXPECT_EQ(MyMathUtility::RealDistance(f, bare, a), Fixed::FromInt(4));
  const EntityHandle box = f.Create();
  f.Add(box, PhysicsCollider3D::Create(Shape3D::Box(FixedVector3::FromInt(9, 9, 2)), 0));
  // A box counts with its half extent along z: 0 - 1 - 2 is -3, and the 9 along x plays no part.
  EXPECT_EQ(MyMathUtility::RealDistance(f, a, box), -Fixed::FromInt(3));  // no transform: both at the origin
}

// The two enemies at -3 and +3 are equally near and the one at 6 is farther, although it was
// created first. So distance decides first and the index only breaks the tie.
TEST(FindTarget, TakesTheNearestAndKeepsTheEarlierOnATie) {
  World w;
  auto& log = w.Make<FoundTargetLog>();
  Frame& f = w.Start();
  const EntityHandle troop = w.Unit({.AttackConfig = log.Id});
  const EntityHandle far = w.Unit({.Position = FixedVector3::FromInt(6, 0, 0), .ColliderLayer = EnemyLayer});
  const EntityHandle left = w.Unit({.Position = FixedVector3::FromInt(-3, 0, 0), .ColliderLayer = EnemyLayer});
  w.Unit({.Position = FixedVector3::FromInt(3, 0, 0), .ColliderLayer = EnemyLayer});
  (void)far;
  // Set beforehand to show that taking a new target clears it.
  f.Get<AttackComp>(troop)->attack.IsAttacking = true;
  Query(f, troop);
  AttackComp::FindTarget(f, troop);
  const AttackComp& a = *f.Get<AttackComp>(troop);
  EXPECT_EQ(a.Target, left);  // same distance as the one at +3, and the lower index comes first in the hits
  EXPECT_TRUE(a.attack.IsChangeTarget);
  EXPECT_FALSE(a.attack.IsAttacking);
  EXPECT_EQ(log.Previous, (std::vector<EntityHandle>{EntityHandle::None()}));
}

// Equal edge distances from different radii: the hit nearer by centre comes first, whatever
// the indices; and the edge distance is measured where the units stand after the step.
TEST(FindTarget, OnAnEdgeTieTheHitNearerByCentreWins) {
  World w;
  Frame& f = w.Start();
  const EntityHandle troop = w.Unit({});
  // Parses its numbers from text, so that halves can be given exactly. The troop has radius 0.5,
  // so the first two enemies both have an edge distance of 2: 3.5 - 0.5 - 1 and 3 - 0.5 - 0.5.
  const auto enemy = [&](const char* x, const char* radius) {
    return w.Unit({.Position = {Fixed::Parse(x), Fixed::Zero(), Fixed::Zero()},
                   .ColliderLayer = EnemyLayer,
                   .Radius = Fixed::Parse(radius)});
  };
  enemy("3.5", "1");
  const EntityHandle nearer = enemy("3", "0.5");
  const EntityHandle moving = enemy("5", "0.5");
  Query(f, troop);
  AttackComp::FindTarget(f, troop);
  EXPECT_EQ(f.Get<AttackComp>(troop)->Target, nearer);
  Query(f, troop);
  // Moved after the query was answered: the list still has this enemy at 5, but its edge distance
  // is now 2 - 0.5 - 0.5, or 1, and that beats the 2 of the others.
  f.Get<Transform3D>(moving)->Position = FixedVector3::FromInt(2, 0, 0);
  AttackComp::FindTarget(f, troop);
  EXPECT_EQ(f.Get<AttackComp>(troop)->Target, moving);
}

// The nearest touch by edge distance where the units stand now, ties to the earlier hit, taken
// from the whole list.
EntityHandle NearestOfAll(Frame& f, EntityHandle e) {
  // Stays null while nothing has been looked at, so an empty touch list gives no entity, the same
  // answer as a search that finds nobody.
  const QueryTouch* best = nullptr;
  Fixed bestDistance;
  for (const QueryTouch& touch : f.Physics().GetQueryTouches(f.Get<AttackComp>(e)->attack.QueryIndex)) {
    const Fixed distance = MyMathUtility::RealDistance(f, e, touch.Entity);
    // On equal edge distances the order of the touches decides, so the result does not depend on
    // the order in which the list is walked.
    if (!best || distance < bestDistance || (distance == bestDistance && QueryTouch::Before(touch, *best))) {
      best = &touch;
      bestDistance = distance;
    }
  }
  return best ? best->Entity : EntityHandle::None();
}

// The search walks the grid outward and ends early; it must answer what the whole list does,
// also when the colliders have changed since the step recorded them.
TEST(FindTarget, TheOutwardSearchAnswersWhatTheWholeListDoes) {
  // What happens to a body between the answered query and the search: nothing, a shift of 0.8
  // along x, a jump to (1, 1), its destruction, or growth to a radius of 5.
  enum class Since { Stays, Drifts, Leaps, Dies, Grows };
  static constexpr Shape3D unit = Shape3D::Sphere(Fixed::FromRatio(1, 2));
  struct Body {
    FixedVector3 at;
    Shape3D shape = unit;
    Since since = Since::Stays;
    int32_t layer = EnemyLayer;
  };
  // Negative, so they cannot be mistaken for an index into the bodies. Searcher means that the
  // unit finds itself, which is possible when the mask includes its own layer. AsTheList names no
  // body and asks only for agreement with the full list.
  constexpr int Searcher = -2, Nobody = -1, AsTheList = -3;
  struct Case {
    const char* name;
    FixedVector3 searcher;
    std::vector<Body> bodies;
    int expected;  // index into bodies, or one of the above
    int32_t mask = Constant::LayerEnemy;
    // Takes the searcher's collider away before the query and shifts the searcher by -0.6 along x
    // after it.
    bool searcherMovesBare = false;
  };
  const auto at = [](const char* x, const char* z) { return FixedVector3{Fixed::Parse(x), {}, Fixed::Parse(z)}; };
  // Its half depth is 3, so at z 7 its edge is 7 - 0.5 - 3, or 3.5, away from the origin. The two
  // units in that case are both at 4, though their centres are nearer.
  const Shape3D wide = Shape3D::Box({Fixed::FromInt(6), Fixed::One(), Fixed::FromInt(3)});
  // Half depth 1.5 against half width 1. From 4 away along x its edge distance is 4 - 0.5 - 1.5,
  // or 2, which beats the 2.2 of the unit beside it; measured by the width it would be 2.5 and
  // lose.
  const Shape3D deep = Shape3D::Box({Fixed::One(), Fixed::FromRatio(1, 2), Fixed::FromRatio(3, 2)});
  // Ten columns by seven rows, each shifted by up to 0.9. Body 11, for example, gets x (13 - 60 +
  // 7) / 10 = -4 and z (17 - 50 + 3) / 10 = -3. Working in whole tenths keeps the layout free of
  // floating point.
  std::vector<Body> crowd;  // rows and columns 1.3 and 1.7 apart, a little uneven
  for (int i = 0; i < 70; ++i)
    crowd.push_back({{Fixed::FromRatio((i % 10) * 13 - 60 + i * 7 % 10, 10),
                      {},
                      Fixed::FromRatio((i / 10) * 17 - 50 + i * 3 % 10, 10)}});
  const FixedVector3 origin;
  // Many cases place the winner in a farther ring, where a search that stops too early would miss
  // it. In the drift case the centres are 2.6 and 3.1 away at the query, but 2.6 and 2.3 at the
  // search. The bigger body is 3.4 away with radius 1.5, so its edge is at 1.4 against 1.6. When
  // the bare searcher moves to x 0.4, the distances turn from 2.6 and 3.1 into about 2.67 and 2.5.
  const Case cases[] = {
      {"equal edges keep the lower index",
       origin,
       {{at("0", "3")}, {at("3", "0")}, {at("-3", "0")}, {at("0", "-3")}},
       0},
      {"equal edges go to the nearer centre",
       origin,
       {{at("3.5", "0"), Shape3D::Sphere(Fixed::One())}, {at("-3", "0")}},
       1},
      {"a tie in a farther ring keeps the lower index", at("1", "1"), {{at("4", "1")}, {at("-2", "1")}}, 0},
      {"the next cell holds a nearer one", at("1.9", "0.5"), {{at("0.1", "0.5")}, {at("2.1", "0.5")}}, 1},
      {"bodies on cell borders", origin, {{at("2", "0")}, {at("-2", "2")}, {at("0", "-1.999")}}, 2},
      {"a wide wall beats the crowd", origin, {{at("5", "0")}, {at("-4", "3")}, {at("0", "7"), wide}}, 2},
      {"a box is measured by its half depth", origin, {{at("0", "3.2")}, {at("4", "0"), deep}}, 1},
      {"empty rings up to a far one", origin, {{at("9", "3")}}, 0},
      {"nobody in range", origin, {{at("20", "0")}}, Nobody},
      {"the searcher's own collider",
       origin,
       {{at("1", "0"), unit, Since::Stays, 10}},
       Searcher,
       Constant::LayerEnemy | Constant::LayerAlly},
      {"a drift since the step brings a farther one nearest",
       at("1", "1"),
       {{at("3.6", "1")}, {at("-2.1", "1"), unit, Since::Drifts}},
       1},
      {"a bigger one in a farther ring",
       at("1", "1"),
       {{at("3.6", "1")}, {at("-2.4", "1"), Shape3D::Sphere(Fixed::FromRatio(3, 2))}},
       1},
      {"so does the move of a searcher without a collider",
       at("1", "1"),
       {{at("1", "3.6")}, {at("-2.1", "1")}},
       1,
       Constant::LayerEnemy,
       true},
      {"a leap since the step", origin, {{at("4", "0")}, {at("8", "5"), unit, Since::Leaps}}, 1},
      {"a death since the step", origin, {{at("4", "0")}, {at("8", "5"), unit, Since::Dies}}, 1},
      {"a collider grown since the step", at("1", "1"), {{at("3.6", "1")}, {at("6.2", "1"), unit, Since::Grows}}, 1},
      {"beyond the field's edge",
       at("-39", "-47"),
       {{at("-41.5", "-47")}, {at("-36", "-47")}, {at("-39", "-49.2")}},
       2},
      {"a crowd", at("0.3", "-0.7"), crowd, AsTheList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Frame& f = w.Start();
    const EntityHandle troop = w.Unit({.Position = c.searcher, .TargetMask = c.mask});
    std::vector<EntityHandle> bodies;
    for (const Body& b : c.bodies) {
      bodies.push_back(w.Unit({.Position = b.at, .ColliderLayer = b.layer}));
      // The shape is swapped in before the query, so the step already records the body at its real
      // size.
      f.Get<PhysicsCollider3D>(bodies.back())->Shape = b.shape;
    }
    if (c.searcherMovesBare) f.Remove<PhysicsCollider3D>(troop);
    Query(f, troop);
    // The searcher moves only now, after its touches were recorded around the old position.
    if (c.searcherMovesBare) f.Get<Transform3D>(troop)->Position += at("-0.6", "0");
    for (size_t i = 0; i < bodies.size(); ++i) {
      if (c.bodies[i].since == Since::Drifts) f.Get<Transform3D>(bodies[i])->Position += at("0.8", "0");
      if (c.bodies[i].since == Since::Leaps) f.Get<Transform3D>(bodies[i])->Position = at("1", "1");
      // The grown body overlaps the searcher: 5.2 - 0.5 - 5 is -0.3, although it was recorded as a
      // small one far out.
      if (c.bodies[i].since == Since::Grows) f.Get<PhysicsCollider3D>(bodies[i])->Shape.Radius = Fixed::FromInt(5);
      if (c.bodies[i].since == Since::Dies) f.Destroy(bodies[i]);
    }
    // Leaves its answer in Target, which is compared first with the full list and then with the
    // body named by the case.
    AttackComp::WallFindTarget(f, troop);
    const EntityHandle found = f.Get<AttackComp>(troop)->Target;
    EXPECT_EQ(found, NearestOfAll(f, troop));  // the whole list is read after the search
    if (c.expected == AsTheList) {
      // Agreement alone would also hold if both found nobody, so the crowd has to yield someone.
      EXPECT_FALSE(found.IsNone());
    } else {
      const EntityHandle named = c.expected == Nobody     ? EntityHandle::None()
                                 : c.expected == Searcher ? troop
                                                          : bodies[static_cast<size_t>(c.expected)];
      EXPECT_EQ(found, named);
    }
  }
}

// The enemy stands 30 away, so the search finds nothing and the case shows only what becomes of
// the old target. Either order flag protects it while it lives, and no flag protects a destroyed
// one.
TEST(FindTarget, OrdersKeepALiveTargetButNeverADeadOne) {
  struct Case {
    const char* name;
    StateAttack flags;
    bool targetDies;
    bool keeps;
  };
  const Case cases[] = {
      {"no order drops it", StateAttack{}, false, false},
      {"ordered attack keeps it", StateAttack::OrderAttack, false, true},
      {"group attack keeps it", StateAttack::AttackGroup, false, true},
      {"a dead one is dropped under orders", StateAttack::OrderAttack, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    Frame& f = w.Start();
    const EntityHandle troop = w.Unit({});
    const EntityHandle enemy = w.Unit({.Position = FixedVector3::FromInt(30, 0, 0), .ColliderLayer = EnemyLayer});
    AttackComp& a = *f.Get<AttackComp>(troop);
    a.Target = enemy;
    a.StateAttack = c.flags;
    // Destroyed before the query, with the handle still stored in Target.
    if (c.targetDies) f.Destroy(enemy);
    Query(f, troop);  // the enemy is outside the detection radius
    AttackComp::FindTarget(f, troop);
    EXPECT_EQ(f.Get<AttackComp>(troop)->Target == enemy, c.keeps);
  }
}

// The enemy is well within reach, yet under AttackByFlag it is not taken. The hook still runs on
// each search, so two rounds leave two entries.
TEST(FindTarget, FlagOrdersRunTheHookButKeepTheTarget) {
  World w;
  auto& log = w.Make<FoundTargetLog>();
  Frame& f = w.Start();
  const EntityHandle troop = w.Unit({.AttackConfig = log.Id});
  const EntityHandle enemy = w.Unit({.Position = FixedVector3::FromInt(3, 0, 0), .ColliderLayer = EnemyLayer});
  f.Get<AttackComp>(troop)->StateAttack = StateAttack::AttackByFlag;
  for (int i = 0; i < 2; ++i) {
    Query(f, troop);
    AttackComp::FindTarget(f, troop);
  }
  EXPECT_TRUE(f.Get<AttackComp>(troop)->Target.IsNone());
  EXPECT_EQ(log.Previous.size(), 2u);
  (void)enemy;
}

// In this mode an enemy wall is a target only if it both has the attacking flag and deals damage.
// The last case has the flag but zero damage and is passed over like a plain wall.
TEST(FindTarget, DenyModesPassOverWallsThatDoNotFight) {
  struct Case {
    const char* name;
    bool attacking;
    int64_t damage;
    bool taken;
  };
  for (const Case& c : {Case{"plain wall", false, 5, false}, Case{"attacking wall", true, 5, true},
                        Case{"attacking wall without damage", true, 0, false}}) {
    SCOPED_TRACE(c.name);
    World w;
    Frame& f = w.Start();
    // The wall filter depends on the mode held by the global controller, so it is set before the
    // search runs.
    GlobalGameController(f).ModeState = ModeState::ENEMYWALLDENY;
    const EntityHandle troop = w.Unit({});
    const EntityHandle wall = w.Unit(
        {.Position = FixedVector3::FromInt(3, 0, 0), .ColliderLayer = EnemyLayer, .Damage = Fixed::FromInt(c.damage)});
    WallBaseComp flags;
    flags.IsEnemyWall = true;
    flags.IsEnemyWallAttack = c.attacking;
    f.Add(wall, flags);
    Query(f, troop);
    AttackComp::FindTarget(f, troop);
    EXPECT_EQ(f.Get<AttackComp>(troop)->Target == wall, c.taken);
  }
}

TEST(AttackByGroup, SharesTheTargetWithIdleTroopsOfTheConstruction) {
  World w;
  Frame& f = w.Start();
  const EntityHandle barracks = f.Create();
  ConstructorComp construct;
  // The list lives in the frame and is reached through ResolveList; the component only holds its
  // reference.
  construct.Allies = f.AllocateList<EntityHandle>(4);
  f.Add(barracks, construct);
  const EntityHandle a = w.Unit({}), b = w.Unit({}), busy = w.Unit({});
  const EntityHandle enemy = w.Unit({.Position = FixedVector3::FromInt(3, 0, 0), .ColliderLayer = EnemyLayer});
  const EntityHandle other = w.Unit({.Position = FixedVector3::FromInt(-30, 0, 0), .ColliderLayer = EnemyLayer});
  for (EntityHandle t : {a, b, busy}) {
    // Membership is stored on both sides: the construction lists the troop, and the troop names
    // its construction. Sharing a target needs the way from one troop to the others.
    f.ResolveList(f.Get<ConstructorComp>(barracks)->Allies).Add(t);
    f.Get<TroopStats>(t)->ConstructorRef = barracks;
  }
  // Already has a target, so the shared one must not replace it.
  f.Get<AttackComp>(busy)->Target = other;
  Query(f, a);
  AttackComp::FindTarget(f, a);
  // Only the first troop searched; the second got both its target and its flag through the
  // construction.
  EXPECT_EQ(f.Get<AttackComp>(b)->Target, enemy);
  EXPECT_TRUE(HasFlag(f.Get<AttackComp>(b)->StateAttack, StateAttack::AttackGroup));
  EXPECT_EQ(f.Get<AttackComp>(busy)->Target, other);
  EXPECT_TRUE(HasFlag(f.Get<AttackComp>(a)->StateAttack, StateAttack::AttackGroup));
}

// A wall waits half the usual time between attacks: 30 ticks instead of 60 at attack speed 1. A
// third attack would fall on tick 61, just after the loop.
TEST(AttackingWall, AttacksTwiceAsOftenAndDropsATargetLeavingItsRange) {
  struct Counter : AttackCompLogicConfig {
    mutable int Attacks = 0;
    void OnAttack(Frame&, EntityHandle, EntityHandle, Fixed) const override { ++Attacks; }
  };
  World w;
  auto& counter = w.Make<Counter>();
  Frame& f = w.Start();
  const EntityHandle wall = w.Unit({.AttackRange = Fixed::FromInt(5), .AttackConfig = counter.Id});
  // This component is what makes the unit a wall; without it the same unit would be an ordinary
  // troop.
  f.Add(wall, WallBaseComp{});
  const EntityHandle enemy = w.Unit({.Position = FixedVector3::FromInt(3, 0, 0), .ColliderLayer = EnemyLayer});
  Query(f, wall);
  for (int i = 0; i < 60; ++i) w.Tick();
  EXPECT_EQ(f.Get<AttackComp>(wall)->Target, enemy);
  EXPECT_EQ(counter.Attacks, 2);  // one second at attack speed 1: fired at ticks 1 and 31
  // The edge distance is now 19 against a range of 5, and a single tick is enough to drop the
  // target.
  f.Get<Transform3D>(enemy)->Position = FixedVector3::FromInt(20, 0, 0);
  w.Tick();
  EXPECT_TRUE(f.Get<AttackComp>(wall)->Target.IsNone());
  // Losing the target this way leaves the attacking flag set.
  EXPECT_TRUE(f.Get<AttackComp>(wall)->attack.IsAttacking);
}

// Centres 3 apart less two radii of 0.5 give 2, equal to the range, and that still counts as in
// range. The decision is not a pure question: it also rewrites flags on the attacker, so asking it
// at another time changes the state.
TEST(Decisions, InRangeIsEdgeToEdgeInclusiveAndWritesTheAttackersState) {
  World w;
  Frame& f = w.Start();
  const EntityHandle troop = w.Unit({.AttackRange = Fixed::FromInt(2)});
  const EntityHandle enemy = w.Unit({.Position = FixedVector3::FromInt(3, 0, 0), .ColliderLayer = EnemyLayer});
  AttackComp& a = *f.Get<AttackComp>(troop);
  a.Target = enemy;
  a.StateAttack = StateAttack::AttackGroup | StateAttack::AttackByFlag | StateAttack::OrderAttack;
  a.attack.IsAttacking = true;
  const InRangeAttackDecision inRange;
  EXPECT_TRUE(inRange.Decide(f, troop));  // exactly 2 apart edge to edge
  // The group and flag orders are cleared, while the player-style OrderAttack survives.
  EXPECT_EQ(f.Get<AttackComp>(troop)->StateAttack, StateAttack::OrderAttack);
  f.Destroy(enemy);
  EXPECT_FALSE(inRange.Decide(f, troop));
  // A missing target answers no and also ends the attack in progress.
  EXPECT_FALSE(f.Get<AttackComp>(troop)->attack.IsAttacking);
}

// The two order questions answer yes when the parts they need are missing, whereas TargetExist and
// LastPhase answer no.
TEST(Decisions, DefaultsForMissingPartsAndTheKeptQuirks) {
  World w;
  auto& phases = w.Make<SimplePhaseDataConfig>();
  Frame& f = w.Start();
  // The phase list is reached through the frame, so it can be filled only after Start.
  phases.CurPhase(f).phaseDatas.resize(2);
  const EntityHandle bare = f.Create();
  const EntityHandle troop = w.Unit({});
  EXPECT_TRUE(IsTroopOrderAttack{}.Decide(f, bare));
  EXPECT_TRUE(IsOrderAttack{}.Decide(f, bare));
  EXPECT_TRUE(IsOrderAttack{}.Decide(f, troop));  // its construction is gone
  EXPECT_FALSE(TargetExist{}.Decide(f, troop));
  HealthBelow low;
  low.health = Fixed::FromInt(2);
  f.Get<HealthComp>(troop)->HealthValue = Fixed::One();
  EXPECT_FALSE(low.Decide(f, troop));
  EXPECT_FALSE(LastPhase{}.Decide(f, troop));  // no wave config
  GlobalGameController(f).PhaseData = RefOf<PhaseDataConfig>(&phases);
  // Phases count from 1 here: with two of them, 2 is the last one and 1 is not.
  GlobalGameController(f).CurPhase = 2;
  EXPECT_TRUE(LastPhase{}.Decide(f, troop));
  GlobalGameController(f).CurPhase = 1;
  EXPECT_FALSE(LastPhase{}.Decide(f, troop));
}

// With no marker under the troop, the advance falls back to the enemy base and is not treated as a
// deploy move. The base is set in the config before the world starts.
TEST(OrderAttack, OffTheMarkersTheAdvanceHeadsForTheEnemyBase) {
  World w;
  w.config->EnemyBasePos = FixedVector3::FromInt(0, 0, 40);
  Frame& f = w.Start();
  const EntityHandle troop = w.Unit({.Position = FixedVector3::FromInt(-9, 0, -20)});
  AttackComp::OrderAttack(f, troop);
  EXPECT_EQ(f.Get<MoveComp>(troop)->MovePosition, FixedVector3::FromInt(0, 0, 40));
  EXPECT_FALSE(f.Get<MoveComp>(troop)->IsDeploy);
}

// The marker's row picks the lane and its slot picks the position within it, both from 0: row 1
// and slot 2 give the third point of the second lane. A slot or row without an entry falls back to
// the enemy base rather than to the nearest valid point.
TEST(OrderAttack, OnAGroundMarkerTheAdvanceHeadsForItsRowAndSlot) {
  struct Case {
    const char* name;
    byte row, slot;
    FixedVector3 expected;
  };
  const FixedVector3 base = FixedVector3::FromInt(0, 0, 40);
  const Case cases[] = {
      {"second lane, third stage", 1, 2, FixedVector3::FromInt(5, 0, 37)},
      {"first lane, first stage", 0, 0, FixedVector3::FromInt(-19, 0, 19)},
      {"a home marker is not the troops'", 0, 10, base},
      {"a lane the deploy lacks", 2, 0, base},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.config->EnemyBasePos = base;
    auto& deploy = w.Make<SquareDeploy>();
    // Two lanes of unequal length, two points and three, so that a mixed-up row and slot would not
    // give the expected point.
    deploy.OrderAttackDeploy = {
        OrderAttackDeploy{{FixedVector3::FromInt(-19, 0, 19), FixedVector3::FromInt(-17, 0, 29)}},
        OrderAttackDeploy{
            {FixedVector3::FromInt(1, 0, 19), FixedVector3::FromInt(1, 0, 29), FixedVector3::FromInt(5, 0, 37)}}};
    w.config->DeployConfigs = {RefOf<DeployConfig>(&deploy)};
    auto& kind = w.Make<TroopAllyConfig>();
    Frame& f = w.Start();
    const FixedVector3 at = FixedVector3::FromInt(-9, 0, -20);
    const EntityHandle troop = w.Unit({.Position = at});
    // Ties the troop to a config of the ally kind, registered in the same world as the deploy.
    f.Get<TroopStats>(troop)->TroopConfig = RefOf<TroopStatsDataConfig>(&kind);
    const EntityHandle marker = f.Create();
    // The marker's centre is 4 away from the troop, but its box reaches 6 each way, so the troop
    // stands inside it without being at its middle.
    f.Add(marker, Transform3D::At(at + FixedVector3::FromInt(4, 0, 0)));
    PhysicsCollider3D zone = PhysicsCollider3D::Create(Shape3D::Box(FixedVector3::FromInt(6, 1, 6)), 15);
    // A trigger marks the ground without being an obstacle.
    zone.IsTrigger = true;
    f.Add(marker, zone);
    CheckPosition stage;
    stage.IndexAttackPosition = c.row;
    stage.IndexPosition = c.slot;
    f.Add(marker, stage);
    // No query is prepared beforehand, unlike in the target searches: the order finds the marker
    // under the troop by itself.
    AttackComp::OrderAttack(f, troop);
    EXPECT_EQ(f.Get<MoveComp>(troop)->MovePosition, c.expected);
  }
}

}  // namespace
}  // namespace Sim::CombatTest
