// The tutorial's share of the simulation: its state entity, the steps of its script, the enemy
// power and the allies it sends in, each on a small battle in the tutorial mode.
#include <gtest/gtest.h>

#include <functional>

#include "platform/hfsm/HFSMAgent.h"
#include "simulation/rules/commands/TutorialCommands.h"
#include "simulation/tutorial/TutorialOutcome.h"
#include "tests/simulation/rules/TestBattle.h"

namespace RulesTest {
namespace {

// The test battle in the tutorial mode: a skirmish of one ally and one orc the script drives, a
// scout, two orcs of the enemy army and the boss, with three state-machine roots told apart.
class TutorialBattle : public TestBattle {
 public:
  // Everything is set on the configuration, the script and the map before the battle starts,
  // because the units are only created from this data at the start. The marks on the placed units
  // decide their part: IsDestroy puts a unit on the DestroyEntity list, IsScout makes it the scout
  // and IsBoss the boss. The two unmarked orcs form the army.
  TutorialBattle() {
    Config.Mode = 1;
    Script = Add(std::make_shared<SimpleTutorialConfig>());
    Script->PosScout = V(0, 0, -20);
    Script->EnemyAttackPos = V(0, 0, -10);
    Script->MultiHPBoss = Fx(2);
    Script->MultiDamageBoss = Fx(3);
    // The shamans share the orc's stats, which is why the tests compare their health with the
    // orc's.
    Script->ShaManConfig = AssetRefTroopStatsDataConfig{Orc->Id};
    // Two spots, so each call for shamans brings two of them.
    Script->ShamanPos = {V(-4, 0, 30), V(4, 0, 30)};
    Script->EndPos = V(0, 0, 10);
    Config.TutorialConfig = AssetRefTutorialConfig{Script->Id};
    // Builds three graphs with a single state each and stores their ids. The graphs are alike;
    // only the ids tell which machine an entity was given.
    for (auto* root : {&TroopRoot, &EnemyRoot, &BossRoot}) {
      auto state = Add(std::make_shared<HFSMState>());
      auto graph = Add(std::make_shared<HFSMRoot>());
      graph->InitialState = AssetRef<HFSMState>{state->Id};
      graph->StatesLinks = {graph->InitialState};
      *root = graph->Id;
    }
    Config.HFSMRoot = AssetRef<HFSMRoot>{TroopRoot};
    Config.HFSMRootEnemy = AssetRef<HFSMRoot>{EnemyRoot};
    Config.HFSMRootBoss = AssetRef<HFSMRoot>{BossRoot};
    Unit(*Swordman, TeamID::ALLY, V(-2, 0, 0), TutorialTroopHealth->Id).IsDestroy = true;
    Unit(*Orc, TeamID::ENEMY, V(2, 0, 0), TutorialTroopHealth->Id).IsDestroy = true;
    Unit(*Swordman, TeamID::ALLY, V(8, 0, 0), TutorialTroopHealth->Id).IsScout = true;
    Unit(*Orc, TeamID::ENEMY, V(-6, 0, 20), EnemyHealth->Id);
    Unit(*Orc, TeamID::ENEMY, V(6, 0, 20), EnemyHealth->Id);
    Unit(*Boss, TeamID::ENEMY, V(0, 0, 28), TutorialBossHealth->Id).IsBoss = true;
  }

  // Valid only once the battle has started and only in a battle with a tutorial entity, since the
  // component is dereferenced unchecked. The reference points into the frame, so changes through
  // it act on the running battle.
  TutorialComp& State() { return *F().Get<TutorialComp>(Game().Tutorial); }
  // Copies the handles out of the frame, so a test can keep the list as it was and compare it
  // after the battle has changed it.
  std::vector<EntityHandle> List(FrameList<EntityHandle> list) {
    std::vector<EntityHandle> handles;
    for (EntityHandle e : F().ResolveList(list)) handles.push_back(e);
    return handles;
  }
  // Sends the step as a command, the way it enters the simulation. The tests read its effect
  // straight after this call, without a further Tick.
  void Step(TutorialStep step) {
    TutorialCommand command;
    command.Step = step;
    Send(command);
  }
  // The root the entity's machine was started from; none when it has none.
  AssetId MachineOf(EntityHandle e) {
    const auto* agent = F().Get<HFSMAgent>(e);
    return agent ? agent->Root : AssetId{};
  }
  // The orcs of the army (placed, not driven by the script).
  std::vector<EntityHandle> Army() {
    // Starts from the enemy team and leaves out whatever is on the DestroyEntity list, where a
    // negative index means not found. This drops the skirmish orc, which is also an enemy.
    std::vector<EntityHandle> army;
    for (EntityHandle e : WithTeam(TeamID::ENEMY))
      if (F().ResolveList(State().DestroyEntity).IndexOf(e) < 0) army.push_back(e);
    return army;
  }

  std::shared_ptr<SimpleTutorialConfig> Script;
  AssetId TroopRoot, EnemyRoot, BossRoot;

 private:
  // Gives the asset its id before registering it and returns the pointer, so it can still be
  // filled in afterwards. The constructor sets most of the script's fields only after this call.
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> asset) {
    asset->Id = AssetId{nextId_++};
    Assets->Add(asset);
    return asset;
  }
  // Returns a reference to the entry just added so that the caller can set a mark on it. Use it at
  // once: the next unit may make the vector move its entries and leave the reference dangling. The
  // collider layer follows the team.
  SpawnData& Unit(const TroopStatsDataConfig& troop, TeamID team, FixedVector3 at, AssetId health) {
    SpawnData d;
    d.TroopConfig = AssetRefTroopStatsDataConfig{troop.Id};
    d.TeamID = team;
    d.SpawnPos = at;
    d.HeathConfig = AssetRefHeathCompConfig{health};
    d.Layer = team == TeamID::ALLY ? Constant::ColliderLayerAlly : Constant::ColliderLayerEnemy;
    Map->Data.push_back(d);
    return Map->Data.back();
  }
  // Ids begin at 1048576 and rise by one, so no two assets added by this fixture share an id.
  uint64_t nextId_ = 1u << 20;
};

// Uses Start and not StartPlaying, so what it sees was set up by the start of the battle and not
// by a step.
TEST(TutorialLayer, TheBattleStartsWithTheTutorialsStateOnAFieldWithoutWalls) {
  TutorialBattle battle;
  battle.Start();
  const TutorialComp& state = battle.State();
  EXPECT_EQ(state.PosScout, V(0, 0, -20));
  EXPECT_EQ(state.TutorialConfig.Id, battle.Script->Id);
  EXPECT_EQ(state.CurStep, TutorialStep::NONE);
  // One swordsman and one orc carry the IsDestroy mark. The shaman list is empty because shamans
  // come only with a later step.
  EXPECT_EQ(battle.List(state.DestroyEntity).size(), 2u);
  EXPECT_TRUE(battle.List(state.ShamanEntity).empty());
  EXPECT_TRUE(battle.F().Has<TroopStats>(state.Scout));
  // The boss is recorded twice, in the tutorial state and in the game controller, and both must
  // name the same entity.
  EXPECT_EQ(state.BOSS, battle.Game().Boss);
  EXPECT_TRUE(HasFlag(battle.Game().ModeState, ModeState::WITHOUTWALL));
  EXPECT_TRUE(HasFlag(battle.Game().ModeState, ModeState::ENEMYWALLDENY));
}

TEST(TutorialLayer, AStepTheScriptDoesNotActOnOnlyBecomesTheCurrentStep) {
  // The two casts stand for step numbers that a command could carry without the script having a
  // case for them. They are stored as they came, neither refused nor replaced by NONE.
  for (TutorialStep step : {TutorialStep::NONE, TutorialStep::SPAWN_TROOP_AT_POINT, static_cast<TutorialStep>(42),
                            static_cast<TutorialStep>(-1)}) {
    // A new battle for each value, so that no step builds on the one before it.
    TutorialBattle battle;
    battle.StartPlaying();
    const int32_t entities = battle.F().EntityCount();
    battle.Step(step);
    EXPECT_EQ(battle.State().CurStep, step);
    // An unchanged entity count, together with the machine check below, shows that the step
    // neither spawned units nor set the enemies going.
    EXPECT_EQ(battle.F().EntityCount(), entities);
    for (EntityHandle e : battle.WithTeam(TeamID::ENEMY)) EXPECT_TRUE(battle.MachineOf(e).IsNone());
  }
}

TEST(TutorialLayer, StartAttackGivesTheDrivenUnitsOnBothSidesTheTroopsMachine) {
  TutorialBattle battle;
  battle.StartPlaying();
  battle.Step(TutorialStep::START_ATTACK);
  // The driven orc gets the troops' root as well, although it is an enemy: the list decides here
  // and not the team.
  for (EntityHandle e : battle.List(battle.State().DestroyEntity)) EXPECT_EQ(battle.MachineOf(e), battle.TroopRoot);
  EXPECT_TRUE(battle.MachineOf(battle.State().Scout).IsNone());
  for (EntityHandle e : battle.Army()) EXPECT_TRUE(battle.MachineOf(e).IsNone());
}

// The step only sets a destination, which can be read at once; the movement takes ticks. The scout
// starts at (8, 0, 0), about 21.5 units from its goal, and the test asks only that it has come
// closer after three seconds.
TEST(TutorialLayer, TheScoutRidesBack) {
  TutorialBattle battle;
  battle.StartPlaying();
  const EntityHandle scout = battle.State().Scout;
  const Fixed before = (battle.F().Get<Transform3D>(scout)->Position - V(0, 0, -20)).Magnitude();
  battle.Step(TutorialStep::SCOUT_TURN_BACK);
  EXPECT_EQ(battle.F().Get<MoveComp>(scout)->MovePosition, V(0, 0, -20));
  battle.RunSeconds(3);
  EXPECT_LT((battle.F().Get<Transform3D>(scout)->Position - V(0, 0, -20)).Magnitude(), before);
}

TEST(TutorialLayer, TheStandingScoutTurnsToTheFieldsMiddleWhenTheBarracksGoesUp) {
  TutorialBattle battle;
  battle.StartPlaying();
  const EntityHandle scout = battle.State().Scout;
  battle.Step(TutorialStep::BUILD_BARRACK);
  // The expected rotation is worked out on a copy placed where the scout stands, so the test need
  // not know the angle. Only the rotation is compared.
  Transform3D facing = *battle.F().Get<Transform3D>(scout);
  facing.LookAt(FixedVector3::Zero());
  EXPECT_EQ(battle.F().Get<Transform3D>(scout)->Rotation, facing.Rotation);
}

TEST(TutorialLayer, TheSkirmishLeavesTheFieldWithItsSkillsButStaysListed) {
  TutorialBattle battle;
  battle.StartPlaying();
  // Copied before the step, because the handles are needed both to see that the units are gone and
  // to compare the list afterwards.
  const std::vector<EntityHandle> driven = battle.List(battle.State().DestroyEntity);
  // Makes a skill entity that carries nothing but its owner, which is all that is needed to see
  // whose skills are removed.
  auto skillOf = [&](EntityHandle owner) {
    EntityHandle skill = battle.F().Create();
    SkillFieldsInfoComp info;
    info.Owner = owner;
    battle.F().Add(skill, info);
    return skill;
  };
  const EntityHandle orphan = skillOf(driven[0]);
  const EntityHandle owned = skillOf(battle.State().Scout);
  battle.Step(TutorialStep::DESTROY_TROOP_MIDDLE);
  for (EntityHandle e : driven) EXPECT_FALSE(battle.F().Exists(e));
  // The list keeps the handles of units that no longer exist, so code walking DestroyEntity must
  // check each one before using its components.
  EXPECT_EQ(battle.List(battle.State().DestroyEntity), driven);
  EXPECT_FALSE(battle.F().Exists(orphan));
  // The scout is not part of the skirmish, so its skill shows that skills are removed by owner and
  // not all at once.
  EXPECT_TRUE(battle.F().Exists(owned));
}

// SETUP_HFSM sends the army to EnemyAttackPos and starts it on the enemy root. The default
// position is set to the same point as the destination.
TEST(TutorialLayer, TheArmyMarchesOnThePlayerButTheBossWaits) {
  TutorialBattle battle;
  battle.StartPlaying();
  battle.Step(TutorialStep::SETUP_HFSM);
  for (EntityHandle e : battle.Army()) {
    const MoveComp& move = *battle.F().Get<MoveComp>(e);
    EXPECT_EQ(move.MovePosition, V(0, 0, -10));
    EXPECT_EQ(move.DefaultPosition, V(0, 0, -10));
    EXPECT_TRUE(move.IsStartMoving && move.IsSetPosition && move.IsDeploy);
    // The destination is a formation goal and not a player's order, so the order mark stays off.
    // Reinforcements, further down, have it on.
    EXPECT_FALSE(move.IsSetOrderPosition);
    EXPECT_EQ(move.MoveState, MoveState::MoveToFormationPos);
    EXPECT_EQ(battle.MachineOf(e), battle.EnemyRoot);
  }
  EXPECT_TRUE(battle.MachineOf(battle.Game().Boss).IsNone());
  // The boss still aims at its own starting point, so the step has left it out completely.
  EXPECT_EQ(battle.F().Get<MoveComp>(battle.Game().Boss)->MovePosition, V(0, 0, 28));
}

// The step is sent twice on purpose: it has no guard against repeats, and each call multiplies the
// current values again.
TEST(TutorialLayer, EachCallOfTheBossGrowsItAgainAndBringsNewShamans) {
  TutorialBattle battle;
  battle.StartPlaying();
  const EntityHandle boss = battle.Game().Boss;
  const Fixed health = battle.F().Get<HealthComp>(boss)->MaxHealth;
  const Fixed damage = battle.F().Get<AttackComp>(boss)->attack.Damage;
  const int32_t enemies = battle.Game().TotalEnemies;
  battle.Step(TutorialStep::HALF_ENEMY_LEFT);
  battle.Step(TutorialStep::HALF_ENEMY_LEFT);
  // MultiHPBoss is 2, so two calls make 2 * 2 = 4 times the health, for the current value as well
  // as the maximum. Damage grows by 3 * 3 = 9.
  EXPECT_EQ(battle.F().Get<HealthComp>(boss)->MaxHealth, health * Fx(4));
  EXPECT_EQ(battle.F().Get<HealthComp>(boss)->HealthValue, health * Fx(4));
  EXPECT_EQ(battle.F().Get<AttackComp>(boss)->attack.Damage, damage * Fx(9));
  EXPECT_EQ(battle.F().Get<MoveComp>(boss)->MovePosition, V(0, 0, -10));
  EXPECT_EQ(battle.MachineOf(boss), battle.EnemyRoot);
  const std::vector<EntityHandle> shamans = battle.List(battle.State().ShamanEntity);
  ASSERT_EQ(shamans.size(), 4u);
  // The four shamans raise the count of enemies. The boss is only changed, not created anew, so it
  // adds nothing.
  EXPECT_EQ(battle.Game().TotalEnemies, enemies + 4);
  const FixedVector3 spots[] = {V(-4, 0, 30), V(4, 0, 30)};
  for (size_t i = 0; i < shamans.size(); ++i) {
    const HealthComp& h = *battle.F().Get<HealthComp>(shamans[i]);
    EXPECT_EQ(h.TeamID, TeamID::ENEMY);
    EXPECT_EQ(h.MaxHealth, battle.Orc->Heath / Fx(2));  // at half strength
    EXPECT_EQ(h.HeathConfig.Id, battle.EnemyHealth->Id);
    // Shamans walk to EndPos, while the boss and the army go to EnemyAttackPos.
    EXPECT_EQ(battle.F().Get<MoveComp>(shamans[i])->MovePosition, V(0, 0, 10));
    EXPECT_EQ(battle.MachineOf(shamans[i]), battle.EnemyRoot);
    // Each call fills the spots in order, so the list runs left, right, left, right and i % 2
    // finds the spot. The distance of less than one unit leaves room for a small shift when a unit
    // is placed.
    EXPECT_LT((battle.F().Get<Transform3D>(shamans[i])->Position - spots[i % 2]).Magnitude(), Fx(1));
  }
}

TEST(TutorialLayer, TheFirstShamanSeenAttackingWhileTheBossIsOutIsTheOneToFocus) {
  TutorialBattle battle;
  battle.StartPlaying();
  battle.Step(TutorialStep::HALF_ENEMY_LEFT);
  const std::vector<EntityHandle> shamans = battle.List(battle.State().ShamanEntity);
  battle.Tick();
  // A tick without any shaman attacking has to leave the hint empty; the presence of shamans alone
  // is not enough.
  EXPECT_EQ(battle.State().StepToDo, StepToDo::NONE);
  // The second shaman is chosen so that a search which simply took the first list entry would
  // fail.
  battle.F().Get<AttackComp>(shamans[1])->attack.IsAttacking = true;
  battle.Tick();
  EXPECT_EQ(battle.State().StepToDo, StepToDo::FOCUS_SHAMAN);
  EXPECT_EQ(battle.State().Shaman, shamans[1]);

  // Once the script has moved on, an attacking shaman changes nothing.
  battle.Step(TutorialStep::BOSS_DEAD);
  // Cleared so that a new choice would show; otherwise the handle from before would still be there
  // and the test could not tell the two apart.
  battle.State().Shaman = EntityHandle::None();
  battle.F().Get<AttackComp>(shamans[0])->attack.IsAttacking = true;
  battle.Tick();
  EXPECT_TRUE(battle.State().Shaman.IsNone());
}

TEST(TutorialLayer, AtTheBossesEndItTurnsAwayAndWalksOffTheField) {
  TutorialBattle battle;
  // Set on the stats before the battle starts, so that the boss is created with a speed it can
  // walk at.
  battle.Boss->MaxSpeed = Fx(3);
  battle.StartPlaying();
  const EntityHandle boss = battle.Game().Boss;
  const Fixed z = battle.F().Get<Transform3D>(boss)->Position.Z;
  battle.Step(TutorialStep::BOSS_DEAD);
  battle.RunSeconds(2);
  // The boss begins at Z 28, on the enemy's side, so a growing Z means that it moves away from the
  // player. The test checks the direction and not a distance.
  EXPECT_GT(battle.F().Get<Transform3D>(boss)->Position.Z, z);
}

TEST(TutorialLayer, TheEnemyPowerScalesTheEnemiesOnTheFieldAndNoOneElse) {
  // A power of 1 must leave the orc as it was, and 0.5 must halve it. The texts go through
  // Fixed::Parse, so no floating-point number enters the simulation.
  for (const char* power : {"0.5", "1"}) {
    TutorialBattle battle;
    battle.StartPlaying();
    const EntityHandle orc = battle.Army().front();
    // Puts the health below the maximum so that the two can be told apart: with power 0.5 the
    // current value goes from 40 to 20, while the maximum is compared with the orc's configured
    // health.
    battle.F().Get<HealthComp>(orc)->HealthValue = Fx(40);
    const EntityHandle ally = battle.State().Scout;
    // Both are copies. A reference would show the state after the command and the comparison would
    // prove nothing.
    const HealthComp allyBefore = *battle.F().Get<HealthComp>(ally);
    const HealthComp bossBefore = *battle.F().Get<HealthComp>(battle.Game().Boss);
    TutorialEnemySetPowerCommand command;
    command.Power = Fixed::Parse(power);
    battle.Send(command);
    const HealthComp& h = *battle.F().Get<HealthComp>(orc);
    EXPECT_EQ(h.HealthValue, Fx(40) * command.Power) << power;
    EXPECT_EQ(h.MaxHealth, battle.Orc->Heath * command.Power) << power;
    EXPECT_EQ(battle.F().Get<AttackComp>(orc)->attack.Damage, battle.Orc->Damage * command.Power) << power;
    EXPECT_EQ(battle.F().Get<HealthComp>(ally)->MaxHealth, allyBefore.MaxHealth);
    EXPECT_EQ(battle.F().Get<HealthComp>(battle.Game().Boss)->MaxHealth, bossBefore.MaxHealth);
  }
}

// Takes the base class, so it also serves a battle that has no tutorial.
TutorialSpawnTroopCommand Reinforcement(const TestBattle& battle, FixedVector3 at) {
  TutorialSpawnTroopCommand spawn;
  spawn.TroopPrototype = AssetRefEntityPrototype{battle.EnemyTemplate};  // joins the player, whatever it was
  spawn.ConfigHeath = AssetRefHeathCompConfig{battle.TutorialTroopHealth->Id};
  spawn.troopStatsConfig = AssetRefTroopStatsDataConfig{battle.Swordman->Id};
  spawn.Pos = at;
  return spawn;
}

TEST(TutorialLayer, AReinforcementJoinsThePlayerAtHalfStrengthAndTheDrivenList) {
  TutorialBattle battle;
  battle.StartPlaying();
  const std::vector<EntityHandle> before = battle.WithTeam(TeamID::ALLY);
  battle.Send(Reinforcement(battle, V(5, 0, -15)));
  std::vector<EntityHandle> allies = battle.WithTeam(TeamID::ALLY);
  ASSERT_EQ(allies.size(), before.size() + 1);
  // Relies on WithTeam listing the newest unit last.
  const EntityHandle troop = allies.back();
  EXPECT_LT((battle.F().Get<Transform3D>(troop)->Position - V(5, 0, -15)).Magnitude(), Fx(1));
  // Half of the configured health, the same share the shamans get.
  EXPECT_EQ(battle.F().Get<HealthComp>(troop)->MaxHealth, battle.Swordman->Heath / Fx(2));
  EXPECT_EQ(battle.F().Get<HealthComp>(troop)->HeathConfig.Id, battle.TutorialTroopHealth->Id);
  EXPECT_EQ(battle.MachineOf(troop), battle.TroopRoot);
  EXPECT_TRUE(battle.F().Get<MoveComp>(troop)->IsSetPosition);
  EXPECT_TRUE(battle.F().Get<MoveComp>(troop)->IsSetOrderPosition);
  EXPECT_EQ(battle.List(battle.State().DestroyEntity).back(), troop);

  // Its death takes it off the list again.
  battle.Kill(troop);
  // Back to the two skirmish units. Dying takes a unit off the list, unlike the
  // DESTROY_TROOP_MIDDLE step, which removes units but leaves their handles listed.
  EXPECT_EQ(battle.List(battle.State().DestroyEntity).size(), 2u);
}

TEST(TutorialLayer, OutsideTheTutorialAReinforcementStillComesButIsListedNowhere) {
  TestBattle battle;
  // The same mode number as in the tutorial battle, but without a tutorial asset in the
  // configuration. No tutorial entity is made, so there is no list to add the troop to.
  battle.Config.Mode = 1;
  battle.StartPlaying();
  const size_t allies = battle.WithTeam(TeamID::ALLY).size();
  battle.Send(Reinforcement(battle, V(0, 0, -15)));
  EXPECT_EQ(battle.WithTeam(TeamID::ALLY).size(), allies + 1);
  EXPECT_TRUE(battle.Game().Tutorial.IsNone());
}

TEST(TutorialLayer, TheTutorialIsWonInTheFrameItsBossFalls) {
  TutorialBattle battle;
  battle.StartPlaying();
  EXPECT_FALSE(TutorialWon(battle.F()));
  battle.Kill(battle.Game().Boss);
  // No tick lies between the kill and this check, so the answer has to come from the present state
  // of the frame.
  EXPECT_TRUE(TutorialWon(battle.F()));
  // Winning does not end the battle by itself, so code that waits for GAME_OVER will not notice
  // this victory.
  EXPECT_EQ(battle.Game().GameState, GameState::PLAY);  // the front end plays the finale
}

}  // namespace
}  // namespace RulesTest
