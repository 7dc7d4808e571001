// The attack stats of a new unit and the attack timer that fires the attack-logic hook.
#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/config/AttackLogicConfig.h"
#include "simulation/schema/config/DeployConfig.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"

namespace Sim {

void AttackComp::Init(AttackComp& comp, const TroopStatsDataConfig& troopConfig, Fixed Multi) {
  comp.attack.DetectedRange = troopConfig.DetectedRange;
  comp.attack.AttackRange = troopConfig.AttackRange;
  comp.attack.AttackSpeed = troopConfig.AttackSpeed;
  comp.attack.MaxAttackSpeed = troopConfig.AttackSpeed;
  comp.attack.Damage = troopConfig.Damage * Multi;
  comp.attack.MaxDamage = comp.attack.Damage;
  comp.attack.PosFire = troopConfig.PosFire;
  comp.MultiCritDamage = troopConfig.AmountDmgCrit;
  comp.AttackConfig = troopConfig.AttackConfig;
  comp.clan = troopConfig.clan;
  comp.attack.IsCanAttack = true;
}

// A speed slowed to 0 or below holds the attack: no interval can be formed from it, so the
// timer is left alone and the unit does not fire until its speed is positive again.
void AttackComp::RestartAttackTimer(AttackComp& comp) {
  if (comp.attack.AttackSpeed > Fixed::Zero()) comp.IntervalAttackTime = Fixed::One() / comp.attack.AttackSpeed;
}

void AttackComp::UpdateAttackComp(Frame& f, EntityHandle e, const CastSkillComp& castingComp) {
  AttackComp* comp = f.Get<AttackComp>(e);
  if (!comp) return;
  if (comp->attack.IsAttacking && !comp->AttackConfig.IsNone() && comp->IntervalAttackTime <= Fixed::Zero() &&
      !castingComp.IsCasting && comp->attack.AttackSpeed > Fixed::Zero()) {
    RestartAttackTimer(*comp);
    if (const AttackCompLogicConfig* config = f.FindAsset(comp->AttackConfig))
      config->OnAttack(f, e, comp->Target, comp->attack.Damage);
    if (!(comp = f.Get<AttackComp>(e))) return;  // the attack may have ended the attacker
  }
  // Read after the hook, which may have started a cast: a casting unit's timer stands still.
  if (!castingComp.IsCasting && comp->IntervalAttackTime > Fixed::Zero()) comp->IntervalAttackTime -= f.DeltaTime();
}

}  // namespace Sim
