// The casting state of a caster: begin, count down and cancel a cast.
#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/combat/skills/SkillDataConfig.h"
#include "simulation/schema/Signals.h"

namespace Sim {

void CastSkillComp::OnCastSkill(EntityHandle skillEntityRef, const SkillDataConfig& skilldata, bool isPassive) {
  IsPassiveSkill = isPassive;
  CastingSkill = skillEntityRef;
  IsCasting = true;
  IsCanCancel = skilldata.IsCanCancelCasting;
  CastSkillTime = skilldata.CastSkillTime;
}

void CastSkillComp::DoUpdate(Frame& f, EntityHandle entityCastSkill) {
  CastSkillComp* comp = f.Get<CastSkillComp>(entityCastSkill);
  if (!comp) return;
  if (comp->CastSkillTime >= Fixed::Zero()) {
    comp->CastSkillTime -= f.DeltaTime();
    return;
  }
  const EntityHandle ended = comp->CastingSkill;
  GameSignals::OnDoneCastSkill(f, entityCastSkill, ended, comp->IsPassiveSkill);
  // Clean up only the cast that ended: a handler may already have started the next one.
  comp = f.Get<CastSkillComp>(entityCastSkill);
  if (!comp || !(comp->CastingSkill == ended)) return;
  comp->IsCanCancel = false;
  comp->CastingSkill = EntityHandle::None();
  comp->IsCasting = false;
}

void CastSkillComp::ForceCancelCasting(Frame& f, EntityHandle caster) {
  CastSkillComp* comp = f.Get<CastSkillComp>(caster);
  if (!comp || !comp->IsCasting) return;
  const EntityHandle skill = comp->CastingSkill;
  comp->IsCanCancel = false;
  comp->IsCasting = false;
  comp->CastingSkill = EntityHandle::None();
  f.Destroy(skill);
}

}  // namespace Sim
