// Damage intake (counters, the block roll) and death by entity kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestBattle.h"

namespace RulesTest {
namespace {

// Two units of the same template in a battle already in the PLAY state, alike except for their
// clan, so a hit from Dealer on Taker looks up one chosen cell of the counter table.
struct Fight {
  TestBattle Battle;
  EntityHandle Dealer;
  EntityHandle Taker;
  Fight() {
    Battle.StartPlaying();
    Dealer = Unit(Clan::SIEGE);
    Taker = Unit(Clan::BUILDING);
  }
  // The clan goes on both components because the counter lookup reads the dealer's attack side and
  // the taker's health side, so a unit made here can play either part. Health starts at 100, which
  // lets the expected values below be read as 100 minus the damage.
  EntityHandle Unit(Clan clan) {
    EntityHandle e = Battle.F().Create(Battle.TroopTemplate);
    Battle.F().Get<AttackComp>(e)->clan = clan;
    HealthComp& h = *Battle.F().Get<HealthComp>(e);
    h.clan = clan;
    h.HealthValue = h.MaxHealth = Fx(100);
    // The hit points are taken off by this behaviour; a unit without it registers hits but keeps
    // its health.
    h.HeathConfig = AssetRefHeathCompConfig{Battle.TroopHealth->Id};
    return e;
  }
  // Looks the component up anew on each call and dereferences it unchecked, so the entity must
  // still exist.
  HealthComp& Health(EntityHandle e) { return *Battle.F().Get<HealthComp>(e); }
};

// The table entry is a bonus added to one: 10 x (1 + 1/2) = 15, which leaves 85. The second hit
// names no dealer, so the plain 10 comes off and 75 is left.
TEST(DamageIntake, TheCounterTableScalesDamageByDealerAndTakerClan) {
  Fight fight;
  // The row is the dealer's clan and the column the taker's; swapping them would change a cell
  // this hit does not read.
  fight.Battle.Counters->counterStats[static_cast<size_t>(Clan::SIEGE)].stats[static_cast<size_t>(Clan::BUILDING)] =
      Fixed::FromRatio(1, 2);
  fight.Battle.Hit(fight.Taker, Fx(10), fight.Dealer);
  EXPECT_EQ(fight.Health(fight.Taker).HealthValue, Fx(85));
  EXPECT_EQ(fight.Health(fight.Taker).DamageFromEntityDamage, Fx(15));
  EXPECT_EQ(fight.Health(fight.Taker).EntityDmg, fight.Dealer);
  EXPECT_TRUE(fight.Health(fight.Taker).IsGetHit);
  // No dealer with an attack: no counter, the recorded dealer stays.
  fight.Battle.Hit(fight.Taker, Fx(10));
  EXPECT_EQ(fight.Health(fight.Taker).HealthValue, Fx(75));
  EXPECT_EQ(fight.Health(fight.Taker).EntityDmg, fight.Dealer);
}

TEST(DamageIntake, AClanMissingFromTheCounterTableGetsNoBonus) {
  Fight fight;
  // Just the rows with index 0 and 1 remain. A dealer's clan beyond the end of the table must
  // count as a bonus of zero, so 100 - 10 = 90.
  fight.Battle.Counters->counterStats.resize(2);
  fight.Battle.Hit(fight.Taker, Fx(10), fight.Dealer);
  EXPECT_EQ(fight.Health(fight.Taker).HealthValue, Fx(90));
}

// The draw has to happen even when the taker cannot block. If it depended on the chance, changing
// one unit's block stat would shift every later random number of the battle.
TEST(DamageIntake, EveryIntakeDrawsOneNumberWhateverTheBlockChance) {
  Fight fight;
  // This is a copy, so it stays at the state before the hits while the frame's generator moves on;
  // two draws on another copy must then catch up with it exactly.
  RngSession before = fight.Battle.F().RNG();
  fight.Battle.Hit(fight.Taker, Fx(10), fight.Dealer);
  fight.Battle.Hit(fight.Taker, Fx(10), fight.Dealer);
  RngSession expected = before;
  expected.Next();
  expected.Next();
  EXPECT_EQ(fight.Battle.F().RNG(), expected);
}

// First hit: a quarter of 20 is blocked, 15 gets through and 100 becomes 85. Second hit: the share
// is 1, nothing gets through and 85 stays.
TEST(DamageIntake, ABlockRemovesItsShareOfTheHit) {
  Fight fight;
  fight.Health(fight.Taker).BlockDamageChance = Fx(1);  // blocks every hit
  fight.Health(fight.Taker).RateBlockDmg = Fixed::FromRatio(1, 4);
  fight.Battle.Hit(fight.Taker, Fx(20), fight.Dealer);
  EXPECT_EQ(fight.Health(fight.Taker).HealthValue, Fx(85));
  fight.Health(fight.Taker).RateBlockDmg = Fx(1);
  fight.Battle.Hit(fight.Taker, Fx(20), fight.Dealer);
  EXPECT_EQ(fight.Health(fight.Taker).HealthValue, Fx(85));
  // The field holds the net damage of the latest hit, not a sum: the 15 of the first hit has been
  // overwritten with 0.
  EXPECT_EQ(fight.Health(fight.Taker).DamageFromEntityDamage, Fixed::Zero());
}

// The block roll blocks when it is at most the chance: a chance equal to the roll blocks, one
// raw step less does not.
TEST(DamageIntake, ARollEqualToTheBlockChanceBlocks) {
  for (int64_t below : {0, 1}) {
    Fight fight;
    // Drawing from a copy reveals the number the coming hit will roll without using it up in the
    // frame. This relies on nothing else drawing between here and the hit.
    RngSession peek = fight.Battle.F().RNG();
    fight.Health(fight.Taker).BlockDamageChance = Fixed::FromRaw(peek.Next().Raw - below);
    fight.Health(fight.Taker).RateBlockDmg = Fixed::FromRatio(1, 2);
    fight.Battle.Hit(fight.Taker, Fx(20), fight.Dealer);
    // With the chance equal to the roll, half of 20 is blocked and 90 is left; one raw step lower
    // the full 20 lands and 80 is left.
    EXPECT_EQ(fight.Health(fight.Taker).HealthValue, below ? Fx(80) : Fx(90)) << "chance " << below << " below";
  }
}

// After a hit is taken, the taker's hook runs before the dealer's; both see the hit points it left.
TEST(DamageIntake, TheTakersAfterHitHookRunsBeforeTheDealers) {
  // Each hook reads the health from the frame at the moment it is called, so the log records both
  // the order of the calls and that the damage was already taken off. The hooks are const, hence
  // the pointer to a log owned by the test.
  struct Hooks : AttackCompLogicConfig {
    std::vector<std::string>* Log = nullptr;
    void OnAfterGetHit(Frame& f, EntityHandle owner, EntityHandle, Fixed value) const override {
      Log->push_back("taken " + std::to_string(value.FloorToInt()) + ", left " +
                     std::to_string(f.Get<HealthComp>(owner)->HealthValue.FloorToInt()));
    }
    void OnAfteHitTarget(Frame& f, EntityHandle, EntityHandle target, Fixed value) const override {
      Log->push_back("dealt " + std::to_string(value.FloorToInt()) + ", left " +
                     std::to_string(f.Get<HealthComp>(target)->HealthValue.FloorToInt()));
    }
  };
  Fight fight;
  std::vector<std::string> log;
  auto hooks = std::make_shared<Hooks>();
  hooks->Id = AssetId{9001};
  hooks->Log = &log;
  fight.Battle.Assets->Add(hooks);
  // Both units share one hook object, yet the log must hold exactly two lines: the taker fires
  // just the hook for being hit and the dealer just the one for hitting.
  for (EntityHandle e : {fight.Dealer, fight.Taker})
    fight.Battle.F().Get<AttackComp>(e)->AttackConfig = AssetRefAttackCompLogicConfig{hooks->Id};
  fight.Battle.Hit(fight.Taker, Fx(30), fight.Dealer);
  EXPECT_EQ(log, (std::vector<std::string>{"taken 30, left 70", "dealt 30, left 70"}));
}

// The hit is still marked on the taker, so IsGetHit alone does not prove that damage was done.
TEST(DamageIntake, WithoutAHealthBehaviourNoHitPointsAreLost) {
  Fight fight;
  fight.Health(fight.Taker).HeathConfig = {};
  fight.Battle.Hit(fight.Taker, Fx(50), fight.Dealer);
  EXPECT_EQ(fight.Health(fight.Taker).HealthValue, Fx(100));
  EXPECT_TRUE(fight.Health(fight.Taker).IsGetHit);
}

TEST(HealthBehaviours, ADeadUnitIsRemovedWithItsEffectListAndItsHitIsReported) {
  Fight fight;
  // Counted before the list is allocated, so an equal count after the death means the list of
  // three was freed along with its owner.
  int32_t lists = fight.Battle.F().Heap().LiveLists();
  fight.Battle.F().Get<AttrEffectController>(fight.Taker)->EffectEntity =
      fight.Battle.F().AllocateList<EntityHandle>(3);
  // The damage equals the health exactly: reaching zero is already death.
  fight.Battle.Hit(fight.Taker, Fx(100), fight.Dealer);
  EXPECT_FALSE(fight.Battle.F().Exists(fight.Taker));
  EXPECT_EQ(fight.Battle.F().Heap().LiveLists(), lists);
  bool reported = false;
  for (const auto& r : fight.Battle.F().Events().Records()) reported |= r.Id == EventOnTroopTakeHit::Id;
  EXPECT_TRUE(reported);
  // A second hit on the destroyed unit does nothing.
  fight.Battle.Hit(fight.Taker, Fx(100), fight.Dealer);
}

// The first hit takes 30 to 20 and sets the enemy moving; the second takes it to zero and removes
// it.
TEST(HealthBehaviours, AnEnemyWakesWhenHitAndPaysOnDeath) {
  TestBattle battle;
  battle.StartPlaying();
  EntityHandle orc = battle.F().Create(battle.EnemyTemplate);
  battle.F().Get<TroopStats>(orc)->TroopConfig = AssetRefTroopStatsDataConfig{battle.Orc->Id};
  HealthComp& h = *battle.F().Get<HealthComp>(orc);
  h.HealthValue = Fx(30);
  h.HeathConfig = AssetRefHeathCompConfig{battle.EnemyHealth->Id};
  battle.Hit(orc, Fx(10));
  EXPECT_TRUE(battle.F().Get<MoveComp>(orc)->IsStartMoving);
  battle.Hit(orc, Fx(20));
  EXPECT_FALSE(battle.F().Exists(orc));
  // 300 starting gold plus half of the enemy's cost of 20, that is 300 + 10.
  EXPECT_EQ(battle.Game().CurrentGold, 310);
  // The enemy was created directly and never counted as spawned, but its death still takes one off
  // the total, so 0 becomes -1.
  EXPECT_EQ(battle.Game().TotalEnemies, -1);
}

TEST(HealthBehaviours, AFallenOwnWallOpensThePlayersSideAndAFallenEnemyWallTheEnemys) {
  TestBattle battle;
  battle.StartPlaying();
  EntityHandle wall = battle.FirstWith([](const WallBaseComp& w) { return bool(w.IsWall); });
  battle.Kill(wall);
  EXPECT_FALSE(battle.F().Exists(wall));
  EXPECT_EQ(battle.Game().ModeState, ModeState::WALLDENY);
  // Losing a wall opens a side but does not end the battle.
  EXPECT_EQ(battle.Game().GameState, GameState::PLAY);
  battle.Kill(battle.FirstWith([](const WallBaseComp& w) { return bool(w.IsEnemyWall); }));
  EXPECT_TRUE(HasFlag(battle.Game().ModeState, ModeState::ENEMYWALLDENY));
}

TEST(HealthBehaviours, HittingTheEnemyBaseWakesEverySpawnedEnemy) {
  TestBattle battle;
  battle.StartPlaying();
  battle.RunSeconds(8);
  auto enemies = battle.WithTeam(TeamID::ENEMY);
  ASSERT_EQ(enemies.size(), 1u);  // the first wave enemy
  EXPECT_FALSE(battle.F().Get<MoveComp>(enemies[0])->IsStartMoving);
  // One point against a base of 800 shows that any hit wakes the enemies, not just a fall of the
  // base.
  battle.Hit(battle.FirstWith([](const WallBaseComp& w) { return bool(w.IsEnemyBase); }), Fx(1));
  EXPECT_TRUE(battle.F().Get<MoveComp>(enemies[0])->IsStartMoving);
}

// The hit is scaled by HealthValue / MaxHealth, here 10 x 50/100 = 5, so MaxHealth has to be set
// before the hit.
TEST(HealthBehaviours, TheTutorialsEnemiesLoseLessTheWeakerTheyAre) {
  TestBattle battle;
  battle.StartPlaying();
  EntityHandle orc = battle.F().Create(battle.EnemyTemplate);
  HealthComp& h = *battle.F().Get<HealthComp>(orc);
  h.TeamID = TeamID::ENEMY;
  h.MaxHealth = Fx(100);
  h.HealthValue = Fx(50);
  h.HeathConfig = AssetRefHeathCompConfig{battle.TutorialTroopHealth->Id};
  battle.Hit(orc, Fx(10));
  EXPECT_EQ(h.HealthValue, Fx(45));  // half health: half the hit
  // A tenth of the maximum is 10; going 100 raw steps under it lands just below the limit.
  h.HealthValue = Fixed::FromRaw(Fx(100).Raw / 10 - 100);
  Fixed weak = h.HealthValue;
  battle.Hit(orc, Fx(10));
  EXPECT_EQ(h.HealthValue, weak);  // below a tenth: nothing
}

TEST(HealthBehaviours, TheTutorialBossIsKeptAndTheBattlefieldFreezes) {
  TestBattle battle;
  auto tutorial = std::make_shared<SimpleTutorialConfig>();
  tutorial->Id = AssetId{900001};
  battle.Assets->Add(tutorial);
  // Set before the battle starts, because starting takes a copy of Config.
  battle.Config.TutorialConfig = AssetRefTutorialConfig{tutorial->Id};
  battle.StartPlaying();
  TutorialComp& state = *battle.F().Get<TutorialComp>(battle.Game().Tutorial);
  EntityHandle boss = battle.F().Create(battle.BossTemplate);
  HealthComp& h = *battle.F().Get<HealthComp>(boss);
  h.TeamID = TeamID::ENEMY;
  h.HealthValue = Fx(10);
  h.HeathConfig = AssetRefHeathCompConfig{battle.TutorialBossHealth->Id};
  state.BOSS = boss;
  EntityHandle orc = battle.F().Create(battle.EnemyTemplate);
  // This enemy has no health behaviour and takes no hit itself, so its removal below can only
  // follow from the boss's defeat.
  battle.F().Get<HealthComp>(orc)->TeamID = TeamID::ENEMY;
  battle.Kill(boss);
  EXPECT_TRUE(battle.F().Exists(boss));
  // The boss survives a deadly hit and is closed to further damage instead of being removed.
  EXPECT_TRUE(battle.F().Get<HealthComp>(boss)->CantTakeDamage);
  EXPECT_FALSE(battle.F().Exists(orc));
  EXPECT_EQ(battle.F().Get<TutorialComp>(battle.Game().Tutorial)->StepToDo, StepToDo::BOSS_DIE);
}

}  // namespace
}  // namespace RulesTest
