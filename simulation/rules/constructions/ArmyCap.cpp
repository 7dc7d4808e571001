/*
 * Works out a construction's share of the army cap from its troop asset.
 */
#include "simulation/rules/constructions/ArmyCap.h"

#include "simulation/rules/common/Battle.h"

namespace Sim {

int32_t ArmyCapOf(Frame& f, const ConstructorComp& construction) {
  const auto* troop = f.FindAsset<TroopStatsDataConfig>(construction.TroopConfigData.Id);
  // Population 2 with MaxTroop 5 gives 10; a missing asset gives 0.
  return troop ? int32_t{troop->Population} * construction.MaxTroop : 0;
}

}  // namespace Sim
