#pragma once
// A unit's set-up from its troop config: team, target layers, steering, attack, health,
// level growth and its spawn passive. `multi` scales health and damage (1 but for the boss);
// `healthConfig` is the health behaviour the unit gets.
#include "simulation/rules/common/Battle.h"

namespace Sim {

// A troop of the player (team ALLY).
void InitTroop(Frame& f, const TroopStatsDataConfig& config, EntityHandle e, byte star, byte level, Fixed multi,
               AssetRefHeathCompConfig healthConfig);
// An enemy or the boss (team ENEMY), at the level of the battle's wave row.
void InitEnemy(Frame& f, const TroopStatsDataConfig& config, EntityHandle e, Fixed multi,
               AssetRefHeathCompConfig healthConfig);
// The part both share.
void InitDefaultLevel(Frame& f, const TroopStatsDataConfig& config, EntityHandle e, byte level, byte star, Fixed multi,
                      AssetRefHeathCompConfig healthConfig);
// Level growth: damage and health become (1 + level x share) times their level-0 values.
void InitStatBylevel(const TroopStatsDataConfig& config, byte level, AttackComp* attack, HealthComp* health);
// Fires the unit's spawn passives.
void InitPassvie(Frame& f, const TroopStatsDataConfig& config, EntityHandle owner, EntityHandle target, Fixed value);

}  // namespace Sim
