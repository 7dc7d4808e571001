// The battle's states, the mode timer and every way a battle ends.
#include <gtest/gtest.h>

#include "TestBattle.h"
#include "simulation/combat/effects/AttrSystem.h"
#include "simulation/combat/skills/SkillSystem.h"
#include "simulation/rules/systems/GameSystem.h"

namespace RulesTest {
namespace {

// Drives battles through their states with commands, timer ticks, pauses and kills, and checks the
// state, the result and which systems still run. A test sets the rules on a TestBattle first, then
// starts it, because the timer and gold are set up from those rules at the start. State changes
// are requested by commands that need ticks to take effect, while kills are made through the
// fixture and end a battle even when the pause has switched GameSystem off. The first end cause
// fixes the result, and a later resume does not restart the fighters.
GameStateCommand StateCommand(GameState state) {
  GameStateCommand command;
  command.State = static_cast<byte>(state);
  return command;
}

TEST(BattleFlow, StartsReadiesAndPlaysWithOneEventPerState) {
  TestBattle battle;
  battle.Start();
  // Start alone stops at READY_FOR_PLAY with the starting gold of 300 already paid; only the PLAY
  // command below moves the battle on.
  EXPECT_EQ(battle.Game().GameState, GameState::READY_FOR_PLAY);
  EXPECT_EQ(battle.Game().GameData.Id, battle.Rules->Id);
  EXPECT_EQ(battle.Game().CurrentGold, 300);
  EXPECT_EQ(battle.Game().Multi, Fixed::One());
  battle.Send(StateCommand(GameState::PLAY));
  EXPECT_EQ(battle.Game().GameState, GameState::PLAY);
  // This is an ASSERT because the lines below index the vector, which would read out of bounds
  // with fewer than three events. Start accounts for the first two and the command for the third.
  ASSERT_EQ(battle.StateEvents.size(), 3u);
  EXPECT_EQ(battle.StateEvents[0].GameState, GameState::START_GAME);
  EXPECT_EQ(battle.StateEvents[1].GameState, GameState::READY_FOR_PLAY);
  EXPECT_EQ(battle.StateEvents[2].GameState, GameState::PLAY);
}

TEST(BattleFlow, StrayStateCommandsChangeNothing) {
  TestBattle battle;
  battle.Start();
  int32_t gold = battle.Game().CurrentGold;
  // Together with the gold, the number of wall and base entities shows whether the set-up ran a
  // second time, which the state alone would not reveal.
  size_t enemies = battle.F().Count<WallBaseComp>();
  // A second READY_FOR_PLAY would pay the starting gold again and build the map twice.
  for (GameState stray : {GameState::READY_FOR_PLAY, GameState::START_GAME, GameState::GAME_OVER, GameState::BOOT}) {
    battle.Send(StateCommand(stray));
    EXPECT_EQ(battle.Game().GameState, GameState::READY_FOR_PLAY);
  }
  // A raw number that is none of the states used here must be ignored as well, since a command
  // carries its state as a plain byte.
  battle.Send(StateCommand(static_cast<GameState>(77)));
  EXPECT_EQ(battle.Game().CurrentGold, gold);
  EXPECT_EQ(static_cast<size_t>(battle.F().Count<WallBaseComp>()), enemies);
  EXPECT_EQ(battle.Game().Resuilt, GameResuilt::NONE);

  battle.Send(StateCommand(GameState::PLAY));
  // The second PLAY arrives when the battle is already playing, so a repeat has to leave both the
  // state and the gold as they were.
  battle.Send(StateCommand(GameState::PLAY));
  EXPECT_EQ(battle.Game().GameState, GameState::PLAY);
  EXPECT_EQ(battle.Game().CurrentGold, gold);
}

TEST(BattleFlow, NothingIsPlayedBeforePlay) {
  TestBattle battle(MapMode::Defense);
  battle.Start();
  // The timer already holds its starting value after Start, so ten idle seconds can be checked
  // against it for any countdown.
  Fixed timer = battle.Game().TimeMapMode;
  battle.RunSeconds(10);
  EXPECT_EQ(battle.Game().TimeMapMode, timer);
  EXPECT_TRUE(battle.GoldEvents.empty());
  EXPECT_FALSE(battle.Game().IsSpawn);
  // Commands still run before PLAY.
  BeforeSpawnConstructorCommand pay;
  // The starting gold of 300 less 100 leaves the 200 expected below, which shows that the payment
  // ran although the state is still READY_FOR_PLAY.
  pay.Cost = 100;
  battle.Send(pay);
  EXPECT_EQ(battle.Game().CurrentGold, 200);
}

// One row per map mode: the state and result expected once the time allowed for the mode has
// passed.
struct TimerCase {
  MapMode Mode;
  GameState State;
  GameResuilt Result;
};

class ModeTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(ModeTimer, EndsTheBattleByMode) {
  TestBattle battle(GetParam().Mode);
  // Both limits are shortened before the battle starts, so running two seconds passes the
  // one-second limit of whichever mode is under test.
  battle.Rules->TimeDefense = battle.Rules->TimeConquer = Fx(1);
  battle.StartPlaying();
  battle.RunSeconds(2);
  EXPECT_EQ(battle.Game().GameState, GetParam().State);
  EXPECT_EQ(battle.Game().Resuilt, GetParam().Result);
}

// Running out of time wins a defence and loses a conquest, because the defender only has to hold
// out while the conqueror has to finish. BattleGround keeps playing without a result.
INSTANTIATE_TEST_SUITE_P(EachMode, ModeTimer,
                         ::testing::Values(TimerCase{MapMode::Defense, GameState::GAME_OVER, GameResuilt::VICTORY},
                                           TimerCase{MapMode::Conquer, GameState::GAME_OVER, GameResuilt::DEFEAT},
                                           TimerCase{MapMode::BattleGround, GameState::PLAY, GameResuilt::NONE}));

TEST(BattleFlow, TheBattleGroundTimerRunsBelowZeroWithoutEnding) {
  TestBattle battle(MapMode::BattleGround);
  battle.StartPlaying();
  battle.RunSeconds(1);
  // The negative value shows that the timer still counts in this mode, so reaching zero must not
  // be read as an end of the battle without checking the mode.
  EXPECT_LT(battle.Game().TimeMapMode, Fixed::Zero());
}

TEST(BattleFlow, TheTimerEndsInTheTickItReachesZero) {
  TestBattle battle(MapMode::Defense);
  // Three ticks of time make the boundary exact. PLAY's command leaves two, the next tick leaves
  // one and the battle goes on, and the tick after that reaches zero and ends it at once, not one
  // tick later.
  battle.Rules->TimeDefense = SimulationConfig::DeltaTime * 3;
  battle.Start();
  battle.Send(StateCommand(GameState::PLAY));  // two ticks, the first (PLAY's own) without a timer step
  EXPECT_EQ(battle.Game().TimeMapMode, SimulationConfig::DeltaTime * 2);
  battle.Tick();
  EXPECT_EQ(battle.Game().GameState, GameState::PLAY);
  battle.Tick();
  EXPECT_EQ(battle.Game().GameState, GameState::GAME_OVER);
}

TEST(BattleFlow, EachBaseDecidesTheBattleAndTheFirstEndCauseWins) {
  TestBattle battle;
  battle.StartPlaying();
  // Both handles are taken before the first kill, so the second kill does not depend on finding an
  // entity in a battle that is already over.
  EntityHandle enemyBase = battle.FirstWith([](const WallBaseComp& w) { return bool(w.IsEnemyBase); });
  EntityHandle ownBase = battle.FirstWith([](const WallBaseComp& w) { return bool(w.IsBase); });
  battle.Kill(enemyBase);
  EXPECT_EQ(battle.Game().GameState, GameState::GAME_OVER);
  EXPECT_EQ(battle.Game().Resuilt, GameResuilt::VICTORY);
  // A projectile still in flight takes the player's base too: the victory stands, announced once.
  battle.Kill(ownBase);
  EXPECT_EQ(battle.Game().Resuilt, GameResuilt::VICTORY);
  int overEvents = 0;
  // Each matching record adds one, because the comparison's bool converts to 1. A total of 2 would
  // mean that the second base had announced the end again.
  for (const auto& r : battle.F().Events().Records()) overEvents += r.Id == EventGameStateChange::Id;
  EXPECT_EQ(overEvents, 1);
}

TEST(BattleFlow, LosingTheOwnBaseIsADefeat) {
  TestBattle battle;
  battle.StartPlaying();
  // Only the player's base falls here, so the defeat cannot come from the order of two deaths as
  // it could in a battle that loses both.
  battle.Kill(battle.FirstWith([](const WallBaseComp& w) { return bool(w.IsBase); }));
  EXPECT_EQ(battle.Game().Resuilt, GameResuilt::DEFEAT);
}

TEST(BattleFlow, TheBossDecidesOnlyTheDefenceMode) {
  for (MapMode mode : {MapMode::Defense, MapMode::Conquer}) {
    TestBattle battle(mode);
    battle.StartPlaying();
    battle.Kill(battle.Game().Boss);
    // The boss has to be really gone in both modes; otherwise the missing result in Conquer could
    // just mean that the kill failed.
    EXPECT_FALSE(battle.F().Exists(battle.Game().Boss));
    EXPECT_EQ(battle.Game().Resuilt, mode == MapMode::Defense ? GameResuilt::VICTORY : GameResuilt::NONE);
  }
}

TEST(BattleFlow, GameOverStopsTheFightersAndTheirSystemsForGood) {
  TestBattle battle;
  battle.StartPlaying();
  EntityHandle construction = battle.Build(0, *battle.Swordman, V(-8, 0, -10));
  battle.Buy(construction);
  // WithTeam returns the bought troop and not the building, although a construction's health
  // component carries the ALLY team too.
  EntityHandle troop = battle.WithTeam(TeamID::ALLY).front();
  // A non-zero velocity is set by hand so that the zero expected after the kill can only come from
  // the game over stopping the body.
  battle.F().Get<PhysicsBody3D>(troop)->Velocity = V(1, 0, 0);
  battle.Kill(battle.FirstWith([](const WallBaseComp& w) { return bool(w.IsEnemyBase); }));
  EXPECT_EQ(battle.F().Get<PhysicsBody3D>(troop)->Velocity, FixedVector3::Zero());
  EXPECT_FALSE(battle.F().Get<AttackComp>(troop)->attack.IsCanAttack);
  // With its state machine agent removed, the troop has nothing left that could order a new move
  // or attack.
  EXPECT_FALSE(battle.F().Has<HFSMAgent>(troop));
  // The extra ticks check that the systems stay off and are not switched on again by a later
  // update. GameSystem itself keeps running after the end.
  battle.Tick(5);
  EXPECT_FALSE(battle.F().SystemIsEnabled<FlowFieldSteeringSystem>());
  EXPECT_FALSE(battle.F().SystemIsEnabled<AttackSystem>());
  EXPECT_FALSE(battle.F().SystemIsEnabled<HFSMSystem>());
  EXPECT_TRUE(battle.F().SystemIsEnabled<GameSystem>());
}

TEST(BattleFlow, APausedBattleStillEnds) {
  TestBattle battle(MapMode::Defense);
  battle.StartPlaying();
  battle.Pause(true);
  // GameSystem is switched off by the pause, so the end of the battle further down cannot depend
  // on its update.
  EXPECT_FALSE(battle.F().SystemIsEnabled<GameSystem>());
  Fixed timer = battle.Game().TimeMapMode;
  battle.Tick(10);
  EXPECT_EQ(battle.Game().TimeMapMode, timer);  // paused: no timer, no gold, no waves
  battle.Kill(battle.FirstWith([](const WallBaseComp& w) { return bool(w.IsBase); }));
  EXPECT_EQ(battle.Game().GameState, GameState::GAME_OVER);
  // The end reached during the pause must also leave the fighters' systems off, as an end during
  // normal play does.
  EXPECT_FALSE(battle.F().SystemIsEnabled<AttackSystem>());
  bool announced = false;
  // The announcement is looked for separately, because setting the state without raising the event
  // would pass the checks above.
  for (const auto& r : battle.F().Events().Records()) announced |= r.Id == EventGameStateChange::Id;
  EXPECT_TRUE(announced);
}

TEST(BattleFlow, APauseHoldsEveryBodyWhereItIs) {
  TestBattle battle;
  battle.StartPlaying();
  battle.Buy(battle.Build(0, *battle.Swordman, V(-8, 0, -10)));
  const EntityHandle troop = battle.WithTeam(TeamID::ALLY).front();
  battle.Pause(true);
  // The velocity is given after the pause has taken effect, so any change of position during the
  // next 30 ticks would mean that bodies are still being moved.
  battle.F().Get<PhysicsBody3D>(troop)->Velocity = V(2, 0, 0);
  const FixedVector3 at = battle.F().Get<Transform3D>(troop)->Position;
  battle.Tick(30);
  EXPECT_EQ(battle.F().Get<Transform3D>(troop)->Position, at);
  battle.Pause(false);
  battle.Tick(30);
  // The same number of ticks moves the troop once resumed, which shows that the equality above
  // came from the pause and not from a body that could not move.
  EXPECT_NE(battle.F().Get<Transform3D>(troop)->Position, at);
}

// A pause outside play would keep the battle from ever starting: it is not taken.
TEST(BattleFlow, APauseBeforePlayDoesNotHoldTheBattleBack) {
  TestBattle battle;
  battle.Start();
  battle.Pause(true);
  battle.Send(StateCommand(GameState::PLAY));
  EXPECT_EQ(battle.Game().GameState, GameState::PLAY);
  // GameSystem still being enabled shows that the early pause was dropped and not merely postponed
  // until PLAY.
  EXPECT_TRUE(battle.F().SystemIsEnabled<GameSystem>());
}

TEST(BattleFlow, ResumingAfterTheEndLeavesTheFightersStopped) {
  TestBattle battle(MapMode::Defense);
  battle.StartPlaying();
  battle.Pause(true);
  // The battle ends between pausing and resuming, so the resume has two sets of disabled systems
  // to tell apart.
  battle.Kill(battle.FirstWith([](const WallBaseComp& w) { return bool(w.IsBase); }));
  battle.Pause(false);
  // The resume brings back the systems that only the pause had stopped, but it must leave off
  // those that the game over stopped. Enabling everything here would set the fighters going again
  // in a finished battle.
  EXPECT_TRUE(battle.F().SystemIsEnabled<SkillSystem>());
  EXPECT_TRUE(battle.F().SystemIsEnabled<AttrSystem>());
  EXPECT_FALSE(battle.F().SystemIsEnabled<AttackSystem>());
  EXPECT_FALSE(battle.F().SystemIsEnabled<HFSMSystem>());
  EXPECT_FALSE(battle.F().SystemIsEnabled<FlowFieldSteeringSystem>());
}

TEST(BattleFlow, ResumingAfterAPauseRunsTheTimerAgain) {
  TestBattle battle(MapMode::Defense);
  battle.StartPlaying();
  battle.Pause(true);
  battle.Pause(false);
  // The value is read after the resume, so ticks spent on the two pause commands do not count and
  // exactly one tick's step is expected.
  Fixed timer = battle.Game().TimeMapMode;
  battle.Tick();
  EXPECT_EQ(battle.Game().TimeMapMode, timer - SimulationConfig::DeltaTime);
}

}  // namespace
}  // namespace RulesTest
