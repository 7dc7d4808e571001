#pragma once
// The match configuration: which map and mode, where the bases stand and which config
// assets the battle uses. It crosses from the front end as a bit stream and is read-only
// on every frame. Seed, Map and SimulationConfig are the platform's part.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/sim/RuntimeRecords.h"
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

class AttrEffectDataConfig;
class HeathCompConfig;

#define SIM_CONFIG_FIELDS_RuntimeConfig(F)                                                                           \
  F(byte, Mode)                                                                                                      \
  F(FixedVector3, EnemyBasePos) F(FixedVector3, HumanBasePos) F(AssetRefGameDataConfig, GameDataConfig)              \
      F(AssetRefFountainDataConfig, WallConfig) F(AssetRefCounterConfig, CounterConfig)                              \
          F(AssetRefPhaseDataConfig, PhaseConfig) F(AssetRefMapEnemyConfig, MapEnemyConfig)                          \
              F(AssetRefConstructStatDataConfig, ConstructStat) F(List<AssetRefConstructorDataConfig>, Constructors) \
                  F(List<AssetRefDeployConfig>, DeployConfigs) F(AssetRefTroopStatsDataConfig, BossConfig)           \
                      F(List<AssetRefSkillDataConfig>, BossSkillConfig)                                              \
                          F(List<AssetRefAttrEffectDataConfig>, AttrEffectConfig)                                    \
                              F(List<AssetRefHeathCompConfig>, HealthConfigs)                                        \
                                  F(AssetRefTutorialConfig, TutorialConfig) F(AssetRefHFSMRoot, HFSMRoot)            \
                                      F(AssetRefHFSMRoot, HFSMRootEnemy) F(AssetRefHFSMRoot, HFSMRootBoss)

class RuntimeConfig : public RuntimeConfigBase {
 public:
  SIM_VALUE_RECORD(RuntimeConfig, SIM_CONFIG_FIELDS_RuntimeConfig)

  // The game's part, in its stream order (not the declaration order).
  void SerializeUserData(BitStream& stream) override;

  static std::vector<uint8_t> ToByteArray(const RuntimeConfig& config);
  // Throws BitStreamError for a truncated stream, a count larger than what remains, or trailing bytes.
  static RuntimeConfig FromByteArray(std::span<const uint8_t> bytes);

  // The first effect config of the list with that kind; entries whose asset is missing are skipped.
  const AttrEffectDataConfig* GetConfigByType(const Frame& f, AttrEffectType type) const;
  // The first health config of the list with that kind; entries whose asset is missing are skipped.
  const HeathCompConfig* GetHealthConfigByType(const Frame& f, HealthCompConfig type) const;
};

#define SIM_CONFIG_FIELDS_RuntimePlayer(F) F(byte, LevelBase) F(i32, Level) F(byte, MapMode) F(i32, GoldIntiate)

// The player record: base level, campaign level, map mode and starting gold (80 bits on the stream).
class RuntimePlayer : public RuntimePlayerBase {
 public:
  SIM_VALUE_RECORD(RuntimePlayer, SIM_CONFIG_FIELDS_RuntimePlayer)

  void Serialize(BitStream& stream) override;

  static std::vector<uint8_t> ToByteArray(const RuntimePlayer& player);
  // Throws BitStreamError for a truncated stream or trailing bytes.
  static RuntimePlayer FromByteArray(std::span<const uint8_t> bytes);
};

// The frame's match configuration.
const RuntimeConfig& MatchConfig(const Frame& f);

}  // namespace Sim
