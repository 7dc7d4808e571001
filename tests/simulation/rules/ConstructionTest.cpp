// Building and demolishing constructions: stats by troop class, the army cap, the ground.
#include <gtest/gtest.h>

#include "TestBattle.h"
#include "simulation/flowfield/FlowFieldsHelper.h"

namespace RulesTest {
namespace {

// Reads the movement cost of the flow field cell under a position, which is how the tests see
// whether a building blocks the ground. The tests build, buy, demolish and kill through TestBattle
// and then read the components, the army cap and the ground back. A building raises the cap and
// closes its cells, demolishing reverses both, and killing it leaves its troops alive but without
// a home.
uint8_t GroundCost(TestBattle& battle, FixedVector3 at) {
  return battle.Game().FlowFields.BaseFlowFields[static_cast<size_t>(FlowFieldsHelper::GetCellIndexByPos(at))].Cost;
}

TEST(Construction, ABuildTakesItsStatsFromItsTroopClassRow) {
  TestBattle battle;
  battle.Swordman->clan = Clan::RANGER;
  // Row 1 is the one used for the RANGER clan set above. Its price of 150, health of 250, troop
  // cap of 4 and two columns differ from each other, so the checks below can tell which value went
  // where.
  battle.ConstructStats->ConstructStats[1] = ConstructStat{150, Fx(250), Fx(5), 4, 2, Fx(1)};
  battle.StartPlaying();
  EntityHandle e = battle.Build(2, *battle.Swordman, V(-8, 0, -10), 1);
  ASSERT_FALSE(e.IsNone());
  EXPECT_EQ(battle.Game().CurrentGold, 150);  // paid by the separate payment command
  const auto& c = *battle.F().Get<ConstructorComp>(e);
  EXPECT_EQ(c.MaxTroop, 4);
  EXPECT_EQ(c.MaxColumn, 2);
  EXPECT_EQ(c.ConstructorID, 2);
  EXPECT_EQ(c.IndexConstruct, 1);
  EXPECT_EQ(c.SpawnPos, V(-8, 0, -10));  // no rally point yet
  EXPECT_EQ(c.FlagStartPos, V(-8, 0, -6));
  EXPECT_EQ(c.PosFrontWall, V(6, 0, -10));
  EXPECT_EQ(c.State, ConstructState::NONE);
  EXPECT_TRUE(battle.F().ResolveList(c.Allies).IsValid());
  const auto& h = *battle.F().Get<HealthComp>(e);
  EXPECT_EQ(h.HealthValue, Fx(250));
  EXPECT_EQ(h.MaxHealth, Fx(250));
  EXPECT_EQ(h.clan, Clan::BUILDING);
  EXPECT_EQ(h.TeamID, TeamID::ALLY);
  // The health configuration is the construction's own, while the amount of health comes from the
  // class row.
  EXPECT_EQ(h.HeathConfig.Id, battle.ConstructHealth->Id);
  EXPECT_EQ(battle.F().Get<PhysicsCollider3D>(e)->Layer, Constant::ColliderLayerAllyConstruct);
  EXPECT_EQ(battle.F().Get<Transform3D>(e)->Position, V(-8, 0, -10));
}

TEST(Construction, TheArmyCapGrowsByPopulationTimesTroopCapAndDemolitionTakesTheSameBack) {
  TestBattle battle;
  battle.Swordman->Population = 2;
  battle.StartPlaying();
  EntityHandle first = battle.Build(0, *battle.Swordman, V(-8, 0, -10));
  battle.Build(1, *battle.Swordman, V(8, 0, -10));
  // Each building adds population 2 times a troop cap of 5, which is 10, so two give 20.
  // Demolishing one has to take off the same 10, or the cap would drift with every rebuild.
  EXPECT_EQ(battle.Game().MaxTroops, 20);
  battle.Demolish(first);
  EXPECT_FALSE(battle.F().Exists(first));
  EXPECT_EQ(battle.Game().MaxTroops, 10);
}

TEST(Construction, BuildingBlocksTheGroundUnderItAndDemolishingFreesIt) {
  TestBattle battle;
  battle.StartPlaying();
  FixedVector3 at = V(-8, 0, -10);
  // The cost of the free ground is measured and not assumed, so the last check proves that
  // demolishing restores the original value exactly.
  uint8_t open = GroundCost(battle, at);
  EntityHandle e = battle.Build(0, *battle.Swordman, at);
  EXPECT_GE(GroundCost(battle, at), Constant::MAX_TARGETVALUE);
  battle.Demolish(e);
  EXPECT_EQ(GroundCost(battle, at), open);
}

TEST(Construction, ABuildSiteOutsideTheDefencePointsBuildsNothing) {
  TestBattle battle;
  battle.StartPlaying();
  // Index 7 names no defence point in this battle, so no entity is made and the army cap must not
  // grow either.
  EXPECT_TRUE(battle.Build(0, *battle.Swordman, V(-8, 0, -10), 7).IsNone());
  EXPECT_EQ(battle.Game().MaxTroops, 0);
}

TEST(Construction, DemolishingSomethingElseDoesNothing) {
  TestBattle battle;
  battle.StartPlaying();
  EntityHandle base = battle.FirstWith([](const WallBaseComp& w) { return bool(w.IsBase); });
  battle.Demolish(base);
  EXPECT_TRUE(battle.F().Exists(base));
  // The state is checked too, because removing the player's base would end the battle.
  EXPECT_EQ(battle.Game().GameState, GameState::PLAY);
}

TEST(Construction, ADestroyedConstructionsSquadFightsOnAsOrderedAttackers) {
  TestBattle battle;
  battle.StartPlaying();
  EntityHandle e = battle.Build(0, *battle.Swordman, V(-8, 0, -10));
  battle.Buy(e);
  battle.Buy(e);
  // The handles are collected while the construction still stands, so the loop below covers the
  // same two troops after it is gone.
  auto squad = battle.WithTeam(TeamID::ALLY);
  ASSERT_EQ(squad.size(), 2u);
  battle.Kill(e);
  for (EntityHandle troop : squad) {
    // The link to the dead construction must be cleared, so that nothing later follows it to an
    // entity that no longer exists.
    EXPECT_TRUE(battle.F().Get<TroopStats>(troop)->ConstructorRef.IsNone());
    const auto& attack = *battle.F().Get<AttackComp>(troop);
    EXPECT_TRUE(HasFlag(attack.StateAttack, StateAttack::OrderAttack));
    // As orphans the troops get the order to attack, a detection range of 12 and an ordered
    // position, and so fight on without a rally point.
    EXPECT_EQ(attack.attack.DetectedRange, Fx(12));
    EXPECT_TRUE(battle.F().Get<MoveComp>(troop)->IsSetOrderPosition);
  }
  // An orphan's death still frees its population; no construction count changes.
  battle.Kill(squad[0]);
  EXPECT_EQ(battle.Game().TotalTroops, 1);
}

}  // namespace
}  // namespace RulesTest
