#pragma once
// What the battle rules work on: the schema, and short ways to the global record, the match
// configuration and the player record.
#include "platform/sim/Frame.h"
#include "simulation/rules/common/Collaborators.h"
#include "simulation/rules/common/Tables.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/Signals.h"
#include "simulation/schema/config/AttackLogicConfig.h"
#include "simulation/schema/config/ConstructionConfig.h"
#include "simulation/schema/config/CounterConfig.h"
#include "simulation/schema/config/DeployConfig.h"
#include "simulation/schema/config/GameDataConfig.h"
#include "simulation/rules/health/HeathCompConfig.h"
#include "simulation/schema/config/MapConfig.h"
#include "simulation/schema/config/PhaseDataConfig.h"
#include "simulation/combat/skills/SkillDataConfig.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"
#include "simulation/schema/config/TutorialConfig.h"

namespace Sim {

inline GameController& Game(Frame& f) { return GlobalGameController(f); }
inline const RuntimeConfig& Match(const Frame& f) { return MatchConfig(f); }
// The record of the local player, or nullptr before it has arrived.
inline const RuntimePlayer* Player(Frame& f) { return f.GetPlayerData<RuntimePlayer>(Game(f).Player); }

// The reference of a config object (none for no object).
template <class Config>
AssetRef<Config> RefTo(const Config* config) {
  return AssetRef<Config>{config ? config->Id : AssetId{}};
}

// The asset named by entry `index` of a list of references; nullptr when the index is outside
// the list or the asset is missing.
template <class Config, class Ref>
const Config* FindAt(const Frame& f, const std::vector<Ref>& refs, int64_t index) {
  const Ref* ref = TableAt(refs, index);
  return ref ? f.FindAsset<Config>(ref->Id) : nullptr;
}

}  // namespace Sim
