#include "simulation/combat/attack/AttackSystem.h"

#include "platform/sim/Frame.h"
#include "platform/sim/Transform3D.h"
#include "simulation/combat/attack/MyMathUtility.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

void AttackSystem::Update(Frame& f) {
  for (auto [e, attack, casting] : f.Filter<AttackComp, CastSkillComp>()) {
    if (casting->IsCasting) CastSkillComp::DoUpdate(f, e);
    if (f.Exists(e)) AttackComp::UpdateAttackComp(f, e, *casting);
  }
  // An attacking wall matches both passes, so while its target is live its timer runs twice a tick.
  for (auto [e, wall, attack, casting] : f.Filter<WallBaseComp, AttackComp, CastSkillComp>()) {
    if (attack->attack.Damage == Fixed::Zero()) continue;
    if (!f.Exists(attack->Target)) {
      AttackComp::WallFindTarget(f, e);
      continue;
    }
    // A target that left the range is dropped, yet this tick's timer may still fire at none.
    if (f.Has<Transform3D>(attack->Target) &&
        MyMathUtility::RealDistance(f, attack->Target, e) > attack->attack.AttackRange)
      attack->Target = EntityHandle::None();
    AttackComp::UpdateAttackComp(f, e, *casting);
  }
}

}  // namespace Sim
