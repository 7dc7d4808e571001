// Enemy waves: the countdown, spawning, the wait, the march, repeats and the forced last phase.
#include <gtest/gtest.h>

#include "TestBattle.h"

namespace RulesTest {
namespace {

struct Waves {
  TestBattle Battle;
  int32_t PlayFrame = 0;
  explicit Waves(MapMode mode = MapMode::Conquer, void (*tune)(TestBattle&) = nullptr) : Battle(mode) {
    Battle.Rules->TimeConquer = Battle.Rules->TimeDefense = Fx(100000);
    if (tune) tune(Battle);
    Battle.StartPlaying();
    PlayFrame = Battle.F().Number - 1;  // the last tick was the first one of PLAY
  }
  // Seconds of PLAY so far, in ticks x 1/60 as the runner counts them.
  double Seconds() { return (Battle.F().Number - PlayFrame) / 60.0; }
  std::vector<EntityHandle> Enemies() { return Battle.WithTeam(TeamID::ENEMY); }
  bool AnyMarching() {
    for (EntityHandle e : Enemies())
      if (Battle.F().Get<MoveComp>(e)->IsStartMoving) return true;
    return false;
  }
  // Ticks until `done` holds (at most `limit` seconds).
  template <class Done>
  void RunUntil(Done done, int limit = 120) {
    for (int t = 0; t < limit * 60 && !done(); ++t) Battle.Tick();
  }
};

TEST(Waves, APhaseSpawnsItsQuotaOneByOneThenWaitsItsDurationAndMarches) {
  Waves w;
  std::vector<double> spawned;
  size_t count = 0;
  w.RunUntil([&] {
    if (w.Enemies().size() > count) {
      count = w.Enemies().size();
      spawned.push_back(w.Seconds());
    }
    return w.AnyMarching();
  });
  double marched = w.Seconds();
  ASSERT_EQ(spawned.size(), 3u);
  // Every wait ends in the first tick that reaches it, so each one runs a tick or two long.
  EXPECT_NEAR(spawned[0], 7, 0.1);
  EXPECT_NEAR(spawned[1], 9, 0.1);
  EXPECT_NEAR(spawned[2], 11, 0.1);
  EXPECT_NEAR(marched, 21, 0.1);
  EXPECT_EQ(w.Battle.Game().CurPhase, 1);
  EXPECT_FALSE(w.Battle.Game().IsSpawn);
  // The next countdown starts in the tick of the march.
  EXPECT_EQ(w.Battle.Game().CurTimeSpawn, w.Battle.Waves->TimeStartSpawn - SimulationConfig::DeltaTime);
  // Only the first phase features the large kind: one event per spawned enemy of it.
  EXPECT_EQ(w.Battle.NewEnemyEvents.size(), 3u);
}

TEST(Waves, WaveEnemiesWaitAtTheirConstructionHeadedForTheirTarget) {
  Waves w(MapMode::Conquer, [](TestBattle& b) { b.Waves->Phases[0].LevelEnemy = 7; });
  w.RunUntil([&] { return w.Enemies().size() == 2; });
  auto enemies = w.Enemies();
  ASSERT_EQ(enemies.size(), 2u);
  const FixedVector3 site = V(-10, 0, 28);
  EXPECT_EQ(w.Battle.F().Get<Transform3D>(enemies[0])->Position, site + V(2, 0, 0));
  EXPECT_EQ(w.Battle.F().Get<Transform3D>(enemies[1])->Position, site + V(0, 0, 2));
  const auto& move = *w.Battle.F().Get<MoveComp>(enemies[0]);
  EXPECT_FALSE(move.IsStartMoving);
  EXPECT_EQ(move.DefaultPosition, V(0, 0, -30));
  EXPECT_EQ(move.MovePosition, V(0, 0, -15));  // the target of enemy construction 0
  EXPECT_TRUE(move.IsDeploy);
  const auto& stats = *w.Battle.F().Get<TroopStats>(enemies[0]);
  EXPECT_EQ(stats.Level, 6);
  EXPECT_EQ(stats.Star, 1);
  EXPECT_EQ(w.Battle.F().Get<HealthComp>(enemies[0])->HeathConfig.Id, w.Battle.EnemyHealth->Id);
}

TEST(Waves, InTheDefenceModeTheRowIsPlayedOnceElsewherePhaseZeroRepeats) {
  for (MapMode mode : {MapMode::Defense, MapMode::Conquer}) {
    Waves w(mode);
    w.RunUntil([&] { return bool(w.Battle.Game().IsRepeat); }, 200);
    ASSERT_TRUE(w.Battle.Game().IsRepeat);
    EXPECT_EQ(w.Battle.Game().CurPhase, 0);
    size_t enemies = w.Enemies().size();
    EXPECT_EQ(enemies, 6u);
    w.Battle.RunSeconds(30);
    // Elsewhere phase 0 (three enemies) comes again and again.
    EXPECT_EQ(w.Enemies().size(), mode == MapMode::Defense ? 6u : 10u);
    EXPECT_EQ(w.Battle.Game().CurPhase, 0);
  }
}

TEST(Waves, PhasesWithNothingToSpawnOrNoDurationStillEnd) {
  Waves w(MapMode::Conquer, [](TestBattle& b) {
    b.Waves->Phases[0].phaseDatas = {PhaseData{Fx(2), {EnemyPhase{0}}}, PhaseData{Fixed::Zero(), {EnemyPhase{1}}},
                                     PhaseData{Fixed::Zero(), {}}};
  });
  w.RunUntil([&] { return bool(w.Battle.Game().IsRepeat); }, 60);
  EXPECT_TRUE(w.Battle.Game().IsRepeat);
  EXPECT_EQ(w.Enemies().size(), 1u);
  EXPECT_TRUE(w.AnyMarching());
}

TEST(Waves, ARowWithoutPhasesOrALevelOutsideTheRowsHasNoWaves) {
  Waves empty(MapMode::Conquer, [](TestBattle& b) { b.Waves->Phases[0].phaseDatas.clear(); });
  Waves outside(MapMode::Conquer, [](TestBattle& b) { b.PlayerRecord.Level = 5; });
  for (Waves* w : {&empty, &outside}) {
    w->Battle.RunSeconds(40);
    EXPECT_TRUE(w->Enemies().empty());
    EXPECT_FALSE(w->Battle.Game().IsSpawn);
    // Losing an enemy wall only opens the enemy side.
    w->Battle.Kill(w->Battle.FirstWith([](const WallBaseComp& m) { return bool(m.IsEnemyWall); }));
    EXPECT_TRUE(HasFlag(w->Battle.Game().ModeState, ModeState::ENEMYWALLDENY));
    EXPECT_EQ(w->Battle.Game().CurPhase, 0);
  }
}

TEST(Waves, OnlyTheFirstSpawnerOfAKindSpawns) {
  Waves w(MapMode::Conquer, [](TestBattle& b) {
    SpawnData second = b.Placement(TypeSpawnData::ENEMYCONSTRUCT);
    second.SpawnPos = V(10, 0, 28);
    b.Map->Data.push_back(second);
  });
  w.RunUntil([&] { return w.AnyMarching(); });
  for (EntityHandle e : w.Enemies()) EXPECT_LT(w.Battle.F().Get<Transform3D>(e)->Position.X, Fx(0));
}

TEST(Waves, LosingAnEnemyWallReleasesEveryEnemyAndSchedulesTheLastPhase) {
  Waves w;
  w.RunUntil([&] { return w.Enemies().size() == 1; });
  w.Battle.Kill(w.Battle.FirstWith([](const WallBaseComp& m) { return bool(m.IsEnemyWall); }));
  EXPECT_TRUE(w.AnyMarching());
  EXPECT_EQ(w.Battle.Game().CurPhase, 2);
  EXPECT_EQ(w.Battle.Game().CurTimeSpawn, Fx(3));
  EXPECT_FALSE(w.Battle.Game().IsSpawn);
  EXPECT_TRUE(HasFlag(w.Battle.Game().ModeState, ModeState::ENEMYWALLDENY));
  // The last phase (one enemy) starts after 3 s and spawns after its 2 s interval.
  w.Battle.RunSeconds(6);
  EXPECT_EQ(w.Enemies().size(), 2u);
}

TEST(Waves, LosingAnEnemyConstructionForcesTheLastPhaseOnlyBeforeIt) {
  for (byte phase : {0, 2}) {
    Waves w;
    EntityHandle site;
    for (auto [e, spawner] : w.Battle.F().Filter<SpawnEnemy>()) {
      (void)spawner;
      site = e;
    }
    w.Battle.Game().CurPhase = phase;
    Fixed before = w.Battle.Game().CurTimeSpawn;
    w.Battle.Kill(site);
    EXPECT_FALSE(w.Battle.F().Exists(site));
    EXPECT_EQ(w.Battle.Game().CurPhase, 2);
    EXPECT_EQ(w.Battle.Game().CurTimeSpawn, phase == 2 ? before : Fx(3));
  }
}

TEST(Waves, WoundingTheBossToItsThresholdForcesTheLastPhaseOnce) {
  Waves w;
  EntityHandle boss = w.Battle.Game().Boss;
  Fixed health = w.Battle.F().Get<HealthComp>(boss)->MaxHealth;
  w.Battle.Hit(boss, health.Half() - Fx(1));
  EXPECT_EQ(w.Battle.Game().CurPhase, 0);
  w.Battle.Hit(boss, Fx(1));
  EXPECT_EQ(w.Battle.Game().CurPhase, 2);
  EXPECT_EQ(w.Battle.Game().CurTimeSpawn, Fx(3));
  w.Battle.Tick(30);
  w.Battle.Hit(boss, Fx(1));
  EXPECT_LT(w.Battle.Game().CurTimeSpawn, Fx(3));  // already the last phase: not scheduled again
}

}  // namespace
}  // namespace RulesTest
