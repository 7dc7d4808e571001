// The map's entities at READY_FOR_PLAY, by placement type and mode.
#include <gtest/gtest.h>

#include "TestBattle.h"

namespace RulesTest {
namespace {

// Returns the first entity whose marks pass the test, or None when there is no match, so callers
// check for None before using the handle. Being a template, it takes any callable.
template <class Test>
EntityHandle Find(TestBattle& b, Test test) {
  for (auto [e, marks] : b.F().Filter<WallBaseComp>())
    if (test(*marks)) return e;
  return EntityHandle::None();
}

// The own side's columns are read at LevelBase 1 and the enemy's at its own level 0. Own health
// {1000, 1200} therefore gives 1200 and own wall health {400, 500} gives 500, while the enemy gets
// 800 and 350.
TEST(MapCreation, BasesAndWallsGetTheirSidesStatsByLevel) {
  TestBattle battle;
  // Must be set before Start, which copies the record.
  battle.PlayerRecord.LevelBase = 1;
  battle.Start();
  Frame& f = battle.F();
  EntityHandle base = Find(battle, [](const WallBaseComp& m) { return bool(m.IsBase); });
  EntityHandle wall = Find(battle, [](const WallBaseComp& m) { return bool(m.IsWall); });
  EntityHandle enemyBase = Find(battle, [](const WallBaseComp& m) { return bool(m.IsEnemyBase); });
  EntityHandle enemyWall = Find(battle, [](const WallBaseComp& m) { return bool(m.IsEnemyWall); });
  ASSERT_FALSE(base.IsNone() || wall.IsNone() || enemyBase.IsNone() || enemyWall.IsNone());

  EXPECT_EQ(f.Get<HealthComp>(base)->MaxHealth, Fx(1200));  // base level 1
  EXPECT_EQ(f.Get<HealthComp>(base)->HealthValue, Fx(1200));
  EXPECT_EQ(f.Get<AttackComp>(base)->attack.Damage, Fx(6));
  EXPECT_EQ(f.Get<AttackComp>(base)->attack.AttackRange, Fx(9));
  EXPECT_EQ(f.Get<AttackComp>(base)->attack.DetectedRange, Fx(9));
  // An attack's Layer names the opposing side: the own base gets the enemy layer, the enemy base
  // the ally layer.
  EXPECT_EQ(f.Get<AttackComp>(base)->Layer, Constant::LayerEnemy);
  EXPECT_EQ(f.Get<AttackComp>(base)->clan, Clan::RANGER);
  // The firing point comes from the map's FirePos, not from the stat tables.
  EXPECT_EQ(f.Get<AttackComp>(base)->attack.PosFire, V(0, 2, 0));
  EXPECT_EQ(f.Get<HealthComp>(wall)->MaxHealth, Fx(500));
  EXPECT_EQ(f.Get<HealthComp>(base)->clan, Clan::BUILDING);
  EXPECT_EQ(f.Get<HealthComp>(base)->TeamID, TeamID::ALLY);

  // The enemy base reaches as far as the wall range column says and detects by the base range.
  EXPECT_EQ(f.Get<HealthComp>(enemyBase)->MaxHealth, Fx(800));
  // WallAttackRange gives 5 and AttackRange gives 7; the two columns hold different numbers so
  // that a mix-up shows here.
  EXPECT_EQ(f.Get<AttackComp>(enemyBase)->attack.AttackRange, Fx(5));
  EXPECT_EQ(f.Get<AttackComp>(enemyBase)->attack.DetectedRange, Fx(7));
  EXPECT_EQ(f.Get<AttackComp>(enemyBase)->attack.AttackSpeed, Fx(2));
  EXPECT_EQ(f.Get<AttackComp>(enemyBase)->Layer, Constant::LayerAlly);
  EXPECT_EQ(f.Get<HealthComp>(enemyWall)->MaxHealth, Fx(350));
  EXPECT_EQ(f.Get<HealthComp>(enemyWall)->TeamID, TeamID::ENEMY);
  EXPECT_EQ(f.Get<Transform3D>(enemyWall)->Position, V(10, 0, 24));
  EXPECT_EQ(battle.Game().MapData.Id, battle.Map->Id);
  // Both walls stand, so no flag for an open side is set.
  EXPECT_EQ(battle.Game().ModeState, ModeState{});
}

// IndexPrototype picks an entry of the level's row {0, -1, 0}. Placements 0 and 2 find kind 0 and
// are built, while placement 1 finds -1 and is skipped.
TEST(MapCreation, EnemyConstructionsSpawnTheKindOfTheirLevelsRow) {
  TestBattle battle;
  battle.EnemyStats->IndexConstructs = {IndexConstruct{{0, -1, 0}}};
  // Copied rather than kept as a reference, because the push_back below may move the vector's
  // elements and leave a reference dangling.
  SpawnData second = battle.Placement(TypeSpawnData::ENEMYCONSTRUCT);
  second.IndexPrototype = 1;  // -1 on this level: nothing there
  battle.Map->Data.push_back(second);
  SpawnData third = second;
  third.IndexPrototype = 2;
  battle.Map->Data.push_back(third);
  battle.Start();
  std::vector<byte> sites;
  for (auto [e, spawner] : battle.F().Filter<SpawnEnemy>()) {
    sites.push_back(spawner->IndexConstruct);
    EXPECT_EQ(spawner->IndexEnemy, 0);
    // The list of spawned enemies has to be allocated when the construction is created, before it
    // has spawned anything.
    EXPECT_TRUE(battle.F().ResolveList(spawner->Enemies).IsValid());
    EXPECT_EQ(battle.F().Get<HealthComp>(e)->MaxHealth, Fx(300));
  }
  // The site keeps its placement's own index, so the gap stays visible as 0 and 2 rather than 0
  // and 1.
  EXPECT_EQ(sites, (std::vector<byte>{0, 2}));
}

// Zero health in the wall column means no wall is created at all, rather than a wall with no
// health. Each side is then marked open, and WITHOUTWALL is set as well.
TEST(MapCreation, ASideWithoutWallHealthGetsNoWallsAndIsOpen) {
  TestBattle battle;
  battle.OwnStats->WallHP = {Fixed::Zero()};
  battle.EnemyStats->WallHP = {Fixed::Zero()};
  battle.Start();
  EXPECT_TRUE(Find(battle, [](const WallBaseComp& m) { return bool(m.IsWall || m.IsEnemyWall); }).IsNone());
  EXPECT_EQ(battle.Game().ModeState, ModeState::WALLDENY | ModeState::ENEMYWALLDENY | ModeState::WITHOUTWALL);
}

// A fresh battle is built for each mode, because the mode is fixed in the constructor. Of the
// three modes, Conquer is the one with both an enemy base and a boss.
TEST(MapCreation, TheDefenceModeHasNoEnemyBaseAndOnlyBattlegroundsHaveNoBoss) {
  for (MapMode mode : {MapMode::Defense, MapMode::Conquer, MapMode::BattleGround}) {
    TestBattle battle(mode);
    battle.Start();
    bool enemyBase = !Find(battle, [](const WallBaseComp& m) { return bool(m.IsEnemyBase); }).IsNone();
    EXPECT_EQ(enemyBase, mode != MapMode::Defense);
    EntityHandle boss = battle.Game().Boss;
    EXPECT_EQ(boss.IsNone(), mode == MapMode::BattleGround);
    if (boss.IsNone()) continue;
    const auto& health = *battle.F().Get<HealthComp>(boss);
    EXPECT_EQ(health.TeamID, TeamID::BOSS);
    // 1000 from the boss's stats times 2 from the map.
    EXPECT_EQ(health.MaxHealth, Fx(2000));  // x MultiStatBoss
    // The boss has no placement to name its health behaviour; it comes from the battle's
    // HealthConfigs.
    EXPECT_EQ(health.HeathConfig.Id, battle.BossHealth->Id);
    EXPECT_EQ(battle.F().Get<Transform3D>(boss)->Position, V(0, 0, 40));
    EXPECT_EQ(battle.F().Get<MoveComp>(boss)->MovePosition, V(0, 0, 0));
  }
}

// The two settings below would each remove something in a normal battle: Defense the enemy base,
// zero wall health the own wall. With Mode 1 both are still created.
TEST(MapCreation, TheTutorialModeCreatesEveryPlacement) {
  TestBattle battle(MapMode::Defense);
  battle.Config.Mode = 1;
  battle.OwnStats->WallHP = {Fixed::Zero()};
  battle.Start();
  EXPECT_FALSE(Find(battle, [](const WallBaseComp& m) { return bool(m.IsEnemyBase); }).IsNone());
  EXPECT_FALSE(Find(battle, [](const WallBaseComp& m) { return bool(m.IsWall); }).IsNone());
  // GoldTutorial replaces the 300 of the player record; it is not added to it.
  EXPECT_EQ(battle.Game().CurrentGold, 50);  // the tutorial's starting gold
}

// The own table has two levels and the enemy's has one, so 7 and 3 both lie past the end. Each
// lookup must check the size first and treat a missing row as nothing to build or to copy.
TEST(MapCreation, LevelsPastTheStatTablesCreateNothingTheTablesCannotDescribe) {
  TestBattle battle;
  battle.PlayerRecord.LevelBase = 7;
  battle.PlayerRecord.Level = 3;
  battle.Start();
  // No wall health at those levels: both sides are wall-less; the bases keep their templates' values.
  EXPECT_TRUE(Find(battle, [](const WallBaseComp& m) { return bool(m.IsWall || m.IsEnemyWall); }).IsNone());
  EntityHandle base = Find(battle, [](const WallBaseComp& m) { return bool(m.IsBase); });
  ASSERT_FALSE(base.IsNone());
  // The template's health component is default-made, so its maximum stays zero.
  EXPECT_EQ(battle.F().Get<HealthComp>(base)->MaxHealth, Fixed::Zero());
  EXPECT_EQ(battle.F().Count<SpawnEnemy>(), 0);
  // Creation still runs through to the ready state in spite of the missing rows.
  EXPECT_EQ(battle.Game().GameState, GameState::READY_FOR_PLAY);
}

TEST(MapCreation, PrePlacedUnitsAreInitialisedByTheirTeam) {
  TestBattle battle;
  SpawnData orc;
  // A placement of type NONE names no prototype; the unit is built from its TroopConfig.
  orc.Type = TypeSpawnData::NONE;
  orc.TroopConfig = AssetRefTroopStatsDataConfig{battle.Orc->Id};
  orc.TeamID = TeamID::ENEMY;
  orc.HeathConfig = AssetRefHeathCompConfig{battle.EnemyHealth->Id};
  orc.SpawnPos = V(3, 0, 3);
  // This flag outranks the placement's team: the unit is placed as ENEMY but ends up in team BOSS.
  orc.IsBoss = true;
  orc.CantTakeDamage = true;
  orc.Layer = Constant::ColliderLayerEnemy;
  battle.Map->Data.push_back(orc);
  // The copy keeps the position, the collider layer and CantTakeDamage; just the troop, the team
  // and the boss flag differ.
  SpawnData ally = orc;
  ally.TroopConfig = AssetRefTroopStatsDataConfig{battle.Swordman->Id};
  ally.TeamID = TeamID::ALLY;
  ally.IsBoss = false;
  battle.Map->Data.push_back(ally);
  // Replaces the detection range of pre-placed units, as the boss's 9 shows below.
  battle.Map->DetectRangeTutorial = Fx(9);
  battle.Start();  // a battle ground: the pre-placed boss is the record's boss
  EntityHandle boss = battle.Game().Boss;
  ASSERT_FALSE(boss.IsNone());
  EXPECT_EQ(battle.F().Get<HealthComp>(boss)->TeamID, TeamID::BOSS);
  EXPECT_TRUE(battle.F().Get<HealthComp>(boss)->CantTakeDamage);
  EXPECT_EQ(battle.F().Get<Transform3D>(boss)->Position, V(3, 0, 3));
  EXPECT_EQ(battle.F().Get<AttackComp>(boss)->attack.DetectedRange, Fx(9));
  auto allies = battle.WithTeam(TeamID::ALLY);
  ASSERT_EQ(allies.size(), 1u);
  // A troop aims at enemy constructions as well as units, unlike the own base, whose attack has
  // the enemy layer alone.
  EXPECT_EQ(battle.F().Get<AttackComp>(allies[0])->Layer, Constant::LayerEnemy | Constant::LayerEnemyConstruct);
  EXPECT_EQ(battle.Game().TotalEnemies, 0);  // counted only with a tutorial
}

}  // namespace
}  // namespace RulesTest
