#pragma once
// The wave config: per campaign level a row of phases, each with its quota per enemy kind.
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

#define SIM_FIELDS_EnemyPhase(F) F(byte, Amount)
struct EnemyPhase {
  SIM_VALUE_RECORD(EnemyPhase, SIM_FIELDS_EnemyPhase)
};

// One phase: the quota of each enemy kind, and how long its enemies wait after the last spawned.
#define SIM_FIELDS_PhaseData(F) F(Fixed, Duration) F(List<EnemyPhase>, EnemySpawn)
struct PhaseData {
  SIM_VALUE_RECORD(PhaseData, SIM_FIELDS_PhaseData)
};

// One campaign level's phases, enemy level + 1, deploy config index and featured kind per phase.
#define SIM_FIELDS_LevelPhaseData(F) \
  F(List<PhaseData>, phaseDatas) F(byte, LevelEnemy) F(byte, DeployID) F(List<i32>, LargeEnemy)
struct LevelPhaseData {
  SIM_VALUE_RECORD(LevelPhaseData, SIM_FIELDS_LevelPhaseData)
};

#define SIM_CONFIG_FIELDS_PhaseDataConfig(F)                                                                        \
  F(FixedVector3, EnemySpawnPos)                                                                                    \
  F(FixedVector3, EndPos)                                                                                           \
  F(FixedVector3, RealEndPos) F(List<AssetRefDeployConfig>, DeployConfig) F(List<LevelPhaseData>, Phases)           \
      F(List<AssetRefTroopStatsDataConfig>, Enemys) F(byte, EnemyCount) F(i32, StartIndex) F(Fixed, TimeStartSpawn) \
          F(Fixed, TimeLastPhaseSpawn)
class PhaseDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(PhaseDataConfig, ConfigAsset, SIM_CONFIG_FIELDS_PhaseDataConfig)

  // The level row of the current battle: chosen once at READY_FOR_PLAY and kept with the
  // battle, outside the frame (every frame of a battle sees the same row).
  LevelPhaseData& CurPhase(const Frame& f) const;

  virtual void Init(Frame&) const {}
  // Every tick of PLAY: the phase countdown and spawning.
  virtual void OnUpdate(Frame&) const {}
};

class SimplePhaseDataConfig : public PhaseDataConfig {
 public:
  SIM_CONFIG(SimplePhaseDataConfig, PhaseDataConfig, SIM_NO_FIELDS)

  void Init(Frame& f) const override;
  void OnUpdate(Frame& f) const override;
};

}  // namespace Sim
