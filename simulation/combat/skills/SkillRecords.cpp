// Operations of a skill entity's own records: its clan, its cool-down and its hit record.
#include <algorithm>

#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"

namespace Sim {

void SkillFieldsInfoComp::SetClan(Frame& f) {
  if (const AttackComp* owner = f.Get<AttackComp>(Owner)) clan = owner->clan;
}

void SkillFieldsInfoComp::CoolDown(Frame& f, EntityHandle skillEntityRef, Fixed TimeCoolDown) {
  if (ActivationTime < TimeCoolDown)
    ActivationTime += f.DeltaTime();
  else
    f.Destroy(skillEntityRef);
}

bool SkillTrackingHitComp::Contain(EntityHandle hitEntity) const {
  const auto recorded = EntityHit.begin() + std::clamp(CurIndex, 0, static_cast<i32>(EntityHit.size()) - 1);
  return std::find(EntityHit.begin(), recorded, hitEntity) != recorded;
}

// At most nine entities are recorded: the tenth slot is never written.
void SkillTrackingHitComp::OnHit(EntityHandle hitEntity) {
  if (CurIndex < static_cast<i32>(EntityHit.size()) - 1) EntityHit[static_cast<size_t>(CurIndex++)] = hitEntity;
}

void SkillTrackingHitComp::OnPosion(FixedVector3 Pos) {
  if (CurIndexPos >= static_cast<i32>(PosHit.size()) || CurIndexPos < 0) CurIndexPos = 0;
  PosHit[static_cast<size_t>(CurIndexPos++)] = Pos;
}

}  // namespace Sim
