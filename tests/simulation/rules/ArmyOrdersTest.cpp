// The rally flag and the three army-wide orders.
#include <gtest/gtest.h>

#include "TestBattle.h"

namespace RulesTest {
namespace {

// A running battle with one swordman construction at (-8, 0, -10) and a squad of three bought from
// it. The battle has to be playing before anything is built or bought. Each test makes its own
// Army, so orders do not carry over between tests.
struct Army {
  TestBattle Battle;
  EntityHandle Construction;
  Army() {
    Battle.StartPlaying();
    Construction = Battle.Build(0, *Battle.Swordman, V(-8, 0, -10));
    for (int i = 0; i < 3; ++i) Battle.Buy(Construction);
  }
  ConstructorComp& Site() { return *Battle.F().Get<ConstructorComp>(Construction); }
  // Copies the handles out of the frame's list in list order. That order matters: the tests match
  // index i with the i-th place in the formation.
  std::vector<EntityHandle> Troops() {
    ListView<EntityHandle> list = Battle.F().ResolveList(Site().Allies);
    return {list.begin(), list.end()};
  }
  MoveComp& Move(EntityHandle e) { return *Battle.F().Get<MoveComp>(e); }
  AttackComp& Attack(EntityHandle e) { return *Battle.F().Get<AttackComp>(e); }
};

// All three attack flags at once, to show that an order clears the whole set and not just one of
// them.
constexpr StateAttack AllOrders = StateAttack::OrderAttack | StateAttack::AttackGroup | StateAttack::AttackByFlag;

TEST(ArmyOrders, AttackSendsEverySquadIntoTheAttackOnce) {
  Army army;
  army.Battle.Order(SuperCommandType::Attack);
  EXPECT_EQ(army.Site().State, ConstructState::ATTACK);
  for (EntityHandle t : army.Troops()) {
    // Compared for equality, so no other attack flag may be set beside OrderAttack.
    EXPECT_EQ(army.Attack(t).StateAttack, StateAttack::OrderAttack);
    EXPECT_FALSE(army.Move(t).IsDeploy);
    EXPECT_TRUE(army.Move(t).IsSetPosition);
    EXPECT_TRUE(army.Move(t).IsSetOrderPosition);
  }
  // Given again it changes nothing: the construction already attacks.
  EntityHandle first = army.Troops().front();
  // Used as a marker: the first order cleared the flag, so finding it still set shows that the
  // second order did not touch the squad.
  army.Move(first).IsDeploy = true;
  army.Battle.Order(SuperCommandType::Attack);
  EXPECT_TRUE(army.Move(first).IsDeploy);
  // After a flag drop (state NONE) it applies again.
  army.Battle.DropFlag(army.Construction, V(0, 0, 0));
  // The flag drop has set IsDeploy for the squad, so seeing it false afterwards proves that this
  // order took effect.
  army.Battle.Order(SuperCommandType::Attack);
  EXPECT_FALSE(army.Move(first).IsDeploy);
}

TEST(ArmyOrders, BackToConstructCallsTheSquadToItsSpawnOffsets) {
  Army army;
  // Moves the rally point away first; otherwise SpawnPos could match the construction's position
  // without the order doing anything.
  army.Battle.DropFlag(army.Construction, V(0, 0, 0));
  army.Attack(army.Troops()[0]).StateAttack = AllOrders;
  army.Attack(army.Troops()[0]).Target = army.Construction;
  army.Battle.Order(SuperCommandType::BackToConstruct);
  EXPECT_EQ(army.Site().State, ConstructState::RETREAT);
  EXPECT_EQ(army.Site().SpawnPos, V(-8, 0, -10));
  // Offsets of (2, 0, 0), (0, 0, 2) and (-2, 0, 0) from the construction at (-8, 0, -10), one for
  // each troop in list order.
  const FixedVector3 homes[] = {V(-6, 0, -10), V(-8, 0, -8), V(-10, 0, -10)};
  auto troops = army.Troops();
  for (size_t i = 0; i < troops.size(); ++i) {
    EXPECT_EQ(army.Move(troops[i]).MovePosition, homes[i]);
    EXPECT_EQ(army.Move(troops[i]).MoveState, MoveState::MoveToFormationPos);
    EXPECT_TRUE(army.Move(troops[i]).IsDeploy);
    EXPECT_FALSE(army.Move(troops[i]).IsSetOrderPosition);
    EXPECT_EQ(army.Attack(troops[i]).StateAttack, StateAttack{});
    EXPECT_TRUE(army.Attack(troops[i]).Target.IsNone());
  }
}

TEST(ArmyOrders, DefendHoldsTheSquadAtItsDefencePoint) {
  Army army;
  army.Attack(army.Troops()[1]).StateAttack = AllOrders;
  army.Battle.Order(SuperCommandType::Defend);
  EXPECT_EQ(army.Site().State, ConstructState::HOLD);
  // The defence point has the construction's z of -10 but lies at x = 0, not -8.
  EXPECT_EQ(army.Site().SpawnPos, V(0, 0, -10));
  auto troops = army.Troops();
  // The first troop takes the middle, the next two stand 2 units to either side.
  const int64_t columns[] = {0, -2, 2};
  for (size_t i = 0; i < troops.size(); ++i) {
    EXPECT_EQ(army.Move(troops[i]).MovePosition, V(columns[i], 0, -10));
    EXPECT_FALSE(army.Move(troops[i]).IsDeploy);
    EXPECT_EQ(army.Attack(troops[i]).StateAttack, StateAttack{});
  }
}

TEST(ArmyOrders, OtherOrderValuesDoNothing) {
  Army army;
  // One army takes all the values in turn, so an effect of an earlier value would still show in
  // the later rounds.
  for (byte value : {0, 4, 99, 101, 255}) {
    SupperCommand order;
    order.CommandType = value;
    army.Battle.Send(order);
    EXPECT_EQ(army.Site().State, ConstructState::NONE);
    EXPECT_EQ(army.Battle.Game().LevelGoldMine, 0);
  }
}

TEST(ArmyOrders, AFlagOnEmptyGroundFormsTheSquadThere) {
  Army army;
  army.Battle.DropFlag(army.Construction, V(4, 0, 0));
  EXPECT_EQ(army.Site().SpawnPos, V(4, 0, 0));
  auto troops = army.Troops();
  // The same layout as in defence, centred on the flag's x: 4, then 4 - 2 and 4 + 2.
  const int64_t columns[] = {4, 2, 6};
  for (size_t i = 0; i < troops.size(); ++i) {
    EXPECT_EQ(army.Move(troops[i]).MovePosition, V(columns[i], 0, 0));
    EXPECT_TRUE(army.Move(troops[i]).IsDeploy);
    EXPECT_EQ(army.Move(troops[i]).MoveState, MoveState::MoveToFormationPos);
  }
}

TEST(ArmyOrders, AFlagOnAnEnemySendsTheWholeSquadAtIt) {
  Army army;
  EntityHandle orc = army.Battle.F().Create(army.Battle.EnemyTemplate);
  // Placed exactly where the flag will fall, which turns the drop from a move into an attack.
  army.Battle.F().Get<Transform3D>(orc)->Position = V(4, 0, 0);
  army.Battle.DropFlag(army.Construction, V(4, 0, 0));
  for (EntityHandle t : army.Troops()) {
    EXPECT_EQ(army.Attack(t).Target, orc);
    // Tested flag by flag, so further attack flags may be set as well.
    EXPECT_TRUE(HasFlag(army.Attack(t).StateAttack, StateAttack::AttackGroup));
    EXPECT_TRUE(HasFlag(army.Attack(t).StateAttack, StateAttack::AttackByFlag));
    // On empty ground the same drop sets IsDeploy; here the squad goes for the enemy instead of
    // forming up.
    EXPECT_FALSE(army.Move(t).IsDeploy);
  }
}

}  // namespace
}  // namespace RulesTest
