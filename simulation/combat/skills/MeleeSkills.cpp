// The plain melee blow and the box strike of the lance.
#include "platform/sim/Frame.h"
#include "platform/sim/Physics3D.h"
#include "platform/sim/Transform3D.h"
#include "simulation/combat/attack/MyMathUtility.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/combat/skills/AreaSkillConfigs.h"
#include "simulation/schema/config/AttackLogicConfig.h"

namespace Sim {

// Runs at the first update after activation: a target that left the owner's range by then is not hit.
void MeleeSkillDataConfig::UpdateSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const {
  const AttackComp* owner = f.Get<AttackComp>(skillComp.Owner);
  if (f.Has<Transform3D>(skillComp.Target) && owner && f.Has<Transform3D>(skillComp.Owner) &&
      MyMathUtility::RealDistance(f, skillComp.Owner, skillComp.Target) <= owner->attack.AttackRange)
    Hit(f, skillEntityRef, skillComp);
  DeActiveSkill(f, skillEntityRef, skillComp);
}

void MeleeSkillDataConfig::Hit(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const {
  ApplyEffectForEnemy(f, skillComp.Target, skillComp.Owner, skillEntityRef);
}

void PierceLanceSkill::ActiveSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp& skillComp) const {
  if (Transform3D* place = f.Get<Transform3D>(skillEntityRef)) {
    place->Position += SkillPosition;
    const EntityHandle owner = skillComp.Owner;
    for (const Hit3D& hit : f.Physics().OverlapBox(place->Position, Extends, place->Rotation, skillComp.Layer))
      ApplyEffectForEnemy(f, hit.Entity, owner, skillEntityRef);
  }
  DeActiveSkill(f, skillEntityRef, skillComp);
}

}  // namespace Sim
