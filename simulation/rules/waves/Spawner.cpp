/*
 * Runs one construction's enemy spawner through its phases. SetupSpawner prepares it, ResetSpawner
 * clears it for a phase, and each tick InitSpawner then UpdateSpawner are called, the first taking
 * effect once per phase. CurAmountEnemyPerPhase is both the quota counter and the index that
 * places each new enemy.
 */
#include "simulation/rules/waves/Spawner.h"

#include "simulation/rules/constructions/SpawnOffset.h"
#include "simulation/rules/troops/TroopInit.h"

namespace Sim {

void SetupSpawner(Frame& f, SpawnEnemy& spawner, byte indexConstruct, byte indexEnemy) {
  spawner.IndexConstruct = indexConstruct;
  spawner.IndexEnemy = indexEnemy;
  // The old list is released before its handle is overwritten.
  f.FreeList(spawner.Enemies);
  spawner.Enemies = f.AllocateList<EntityHandle>(3);
}

void ResetSpawner(SpawnEnemy& spawner) {
  spawner.TimeSpawn = Fixed::Zero();
  spawner.IsInit = false;
  spawner.CurAmountEnemyPerPhase = 0;
}

void InitSpawner(SpawnEnemy& spawner, Fixed timeSpawn) {
  // SpawnPhase calls this every tick; without the guard the count would return to 0 each time and
  // the quota would never fill.
  if (spawner.IsInit) return;
  spawner.CurAmountEnemyPerPhase = 0;
  spawner.TimeSpawn = timeSpawn;
  spawner.IsInit = true;
}

int32_t LargeEnemyOf(const Frame& f, const PhaseDataConfig& waves, int64_t phase) {
  const i32* large = TableAt(waves.CurPhase(f).LargeEnemy, phase);
  return large ? *large : -1;
}

void UpdateSpawner(Frame& f, SpawnEnemy& spawner, EntityHandle construct, const TroopStatsDataConfig& enemyConfig,
                   const PhaseDataConfig& waves, int32_t totalEnemyInPhase, byte curPhase, byte indexEnemy) {
  if (!spawner.IsInit || spawner.CurAmountEnemyPerPhase >= totalEnemyInPhase) return;
  if (spawner.TimeInterval >= spawner.TimeSpawn) return;
  spawner.TimeInterval += f.DeltaTime();
  if (spawner.TimeInterval < spawner.TimeSpawn) return;
  // Time beyond the interval is dropped: an interval of 1 with ticks of 0.3 fires on the fourth
  // tick and loses 0.2.
  spawner.TimeInterval = Fixed::Zero();

  const auto* prototype = TableAt(enemyConfig.Troop, 0);
  EntityHandle enemy = prototype ? f.Create(prototype->Id) : EntityHandle::None();
  // The count is unchanged, so a failed creation is tried again after another full interval.
  if (enemy.IsNone()) return;
  f.ResolveList(spawner.Enemies).Add(enemy);
  const RuntimeConfig& match = Match(f);
  const auto* constructConfig = FindAt<ConstructorDataConfig>(f, match.Constructors, enemyConfig.IDDeploy);
  const auto* deploy = FindAt<DeployConfig>(f, waves.DeployConfig, waves.CurPhase(f).DeployID);
  const Transform3D* site = f.Get<Transform3D>(construct);

  if (LargeEnemyOf(f, waves, curPhase) == enemyConfig.index) GameEvents::OnNewEnemy(f, indexEnemy, enemy);
  if (auto* transform = f.Get<Transform3D>(enemy)) {
    transform->LookAt(match.HumanBasePos);
    if (site && constructConfig)
      transform->Position = site->Position + SpawnOffset(*constructConfig, spawner.CurAmountEnemyPerPhase);
  }
  if (auto* move = f.Get<MoveComp>(enemy)) {
    move->IsStartMoving = false;  // it waits for the end of its phase
    move->DefaultPosition = waves.RealEndPos;
  }
  InitEnemy(f, enemyConfig, enemy, Fixed::One(), RefTo(match.GetHealthConfigByType(f, HealthCompConfig::ENEMY)));
  if (deploy) {
    int32_t formation = std::min(totalEnemyInPhase, 5);
    // Slots wrap at the formation size: a quota of 7 uses 0 to 4, then 0 and 1. The quota check at
    // the top ensures the divisor is at least 1.
    deploy->Deploy(f, spawner.IndexConstruct, waves.EndPos, enemy, spawner.CurAmountEnemyPerPhase % formation, nullptr);
  }
  HFSMHelper::SetupHFSM(f, enemy, match.HFSMRootEnemy);
  ++spawner.CurAmountEnemyPerPhase;
}

}  // namespace Sim
