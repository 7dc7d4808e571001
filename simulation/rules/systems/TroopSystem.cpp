/*
 * Connects the damage and death signals to the health code: a hit goes to the intake, and a death
 * runs the config's two handlers in order.
 */
#include "simulation/rules/systems/TroopSystem.h"

#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/UnitComponents.h"
#include "simulation/rules/health/HeathCompConfig.h"

namespace Sim {

// A target without health is ignored here; the damage arrives before counter bonus and block are
// applied.
void TroopSystem::OnDamaged(Frame& f, Fixed Damage, EntityHandle entityTakedamge, EntityHandle EntityDmg) {
  if (f.Has<HealthComp>(entityTakedamge)) HealthComp::OnTakeDamage(f, Damage, entityTakedamge, EntityDmg);
}

// A dying caster's cast ends first; then its health behaviour's death and destruction handlers run.
void TroopSystem::OnDeath(Frame& f, EntityHandle e) {
  if (f.Has<CastSkillComp>(e)) CastSkillComp::ForceCancelCasting(f, e);
  const HealthComp* health = f.Get<HealthComp>(e);
  // An entity without a health config is not destroyed here.
  if (!health || health->HeathConfig.IsNone()) return;
  if (const HeathCompConfig* behaviour = f.FindAsset(health->HeathConfig)) {
    // Clean-up must come first, since it reads components that the second call normally destroys.
    behaviour->OnEntityDie(f, e);
    behaviour->OnDestroyEntity(f, e);
  }
}

}  // namespace Sim
