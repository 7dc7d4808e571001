/*
 * Turns a newly created entity into a fighting unit by filling whichever of the expected
 * components it has and skipping those it lacks. InitTroop and InitEnemy take the same path:
 * steering, target layers, the shared stats, then the side. InitDefaultLevel writes the base
 * stats, grows them by level and fires the spawn passives last, so passives meet grown stats but
 * run before JoinSide sets the team.
 */
#include "simulation/rules/troops/TroopInit.h"

#include "simulation/rules/common/EffectList.h"

namespace Sim {
namespace {

void SetUpSteering(Frame& f, EntityHandle e, Fixed maxForce) {
  if (auto* steering = f.Get<FlowFieldSteeringComp>(e)) {
    steering->MaxForce = maxForce;
    steering->SeparationRadius = Fixed::FromInt(2);
    steering->Cohesion = Constant::DETECT_RANGE;
  }
}

void SetTargets(Frame& f, EntityHandle e, int32_t layers) {
  if (auto* attack = f.Get<AttackComp>(e)) attack->Layer = layers;
}

// The team lives in HealthComp, where WakeWaveEnemies reads it: an enemy without that component is
// not woken by it.
void JoinSide(Frame& f, EntityHandle e, TeamID team, int32_t colliderLayer) {
  if (auto* health = f.Get<HealthComp>(e)) health->TeamID = team;
  if (auto* collider = f.Get<PhysicsCollider3D>(e)) collider->Layer = colliderLayer;
}

}  // namespace

void InitTroop(Frame& f, const TroopStatsDataConfig& config, EntityHandle e, byte star, byte level, Fixed multi,
               AssetRefHeathCompConfig healthConfig) {
  SetUpSteering(f, e, config.MaxForce);
  SetTargets(f, e, Constant::LayerEnemy | Constant::LayerEnemyConstruct);
  InitDefaultLevel(f, config, e, level, star, multi, healthConfig);
  JoinSide(f, e, TeamID::ALLY, Constant::ColliderLayerAlly);
}

void InitEnemy(Frame& f, const TroopStatsDataConfig& config, EntityHandle e, Fixed multi,
               AssetRefHeathCompConfig healthConfig) {
  // The wave row's enemy level counts from 1; a row that says 0 gives level 0, not 255.
  byte level = 0;
  // Both values stay 0 when the match has no wave config.
  byte star = 0;
  if (const auto* waves = f.FindAsset<PhaseDataConfig>(Match(f).PhaseConfig.Id)) {
    byte levelEnemy = waves->CurPhase(f).LevelEnemy;
    level = levelEnemy > 0 ? static_cast<byte>(levelEnemy - 1) : 0;
    // Whole division of the uncorrected wave level: 12 gives level 11 and star 2, while 4 gives
    // level 3 and star 0.
    star = static_cast<byte>(levelEnemy / 5);
  }
  SetUpSteering(f, e, config.MaxForce);
  // A raider's template names its targets (the player's buildings only); others fight troops and buildings.
  const AttackComp* attack = f.Get<AttackComp>(e);
  // The template's own layer must be read before SetTargets overwrites it.
  SetTargets(f, e, attack && attack->Layer != 0 ? attack->Layer : Constant::LayerAlly | Constant::LayerAllyConstruct);
  InitDefaultLevel(f, config, e, level, star, multi, healthConfig);
  JoinSide(f, e, TeamID::ENEMY, Constant::ColliderLayerEnemy);
}

// Takes level before star, the reverse of InitTroop; both are bytes, so the compiler accepts
// swapped arguments.
void InitDefaultLevel(Frame& f, const TroopStatsDataConfig& config, EntityHandle e, byte level, byte star, Fixed multi,
                      AssetRefHeathCompConfig healthConfig) {
  GiveEffectList(f, e);
  if (auto* stats = f.Get<TroopStats>(e)) {
    stats->TroopConfig = RefTo(&config);
    stats->Star = star;
    stats->Level = level;
  }
  if (auto* move = f.Get<MoveComp>(e)) {
    move->RotationSpeed = config.RotationSpeed;
    move->MaxSpeed = config.MaxSpeed;
    move->Accelation = config.Accelation;
    move->IsCanMove = true;
  }
  auto* attack = f.Get<AttackComp>(e);
  auto* health = f.Get<HealthComp>(e);
  if (attack) AttackComp::Init(*attack, config, multi);
  if (health) {
    health->HealthValue = health->MaxHealth = config.Heath * multi;
    health->HeathConfig = healthConfig;
    health->clan = config.clan;
  }
  // Growth multiplies what is already in the components, so it has to follow the base values set
  // above.
  InitStatBylevel(config, level, attack, health);
  if (attack) attack->AttackConfig = config.AttackConfig;
  InitPassvie(f, config, e, e, Fixed::Zero());
}

void InitStatBylevel(const TroopStatsDataConfig& config, byte level, AttackComp* attack, HealthComp* health) {
  // Only the current damage grows; the maximum keeps what the attack's set-up gave it.
  if (attack) {
    Fixed& damage = attack->attack.Damage;
    // Linear, not compounded: damage 100, level 3 and a share of 0.1 give 130. A second call would
    // grow the grown value again.
    damage = damage + (damage * int64_t{level}) * config.PercentDamagePerLevel;
  }
  if (health) {
    health->HealthValue = health->HealthValue + (health->HealthValue * int64_t{level}) * config.PercentHPPerLevel;
    // The maximum is copied from the current value, so this expects a unit at full health.
    health->MaxHealth = health->HealthValue;
  }
}

void InitPassvie(Frame& f, const TroopStatsDataConfig& config, EntityHandle owner, EntityHandle target, Fixed value) {
  if (const auto* logic = f.FindAsset<AttackCompLogicConfig>(config.AttackConfig.Id))
    logic->OnSpawn(f, owner, target, value);
}

}  // namespace Sim
