/*
 * Compares a running count with the skill's AmountTarget and plays one hit per frame until they
 * match; the derived view also flashes its effect through OnNewHit.
 */
#include "app/battle/SkillViews/SkillFieldViews.h"

#include "app/battle/Audio/IngameAudioManager.h"
#include "simulation/schema/CombatComponents.h"

void SkillFieldView::OnUpdateFromFrame(Sim::Frame& frame) {
  const auto* skill = frame.Get<Sim::SkillFieldsInfoComp>(Entity());
  if (!skill || curHit >= skill->AmountTarget) return;
  OnNewHit();
  if (IngameAudioManager::InstanceExists()) IngameAudioManager::Instance()->PlaySoundUIByType(Type);
  ++curHit;
}

void EntityViewFxSkill::OnNewHit() {
  if (!Fx) return;
  Fx->Object().SetActive(true);
  Fx->Active();
}

void EntityViewFxSkill::OnUpdateFromFrame(Sim::Frame& frame) {
  // Runs first, so an effect woken by a new hit is already updated in this frame.
  SkillFieldView::OnUpdateFromFrame(frame);
  if (!Fx || !Fx->Object().ActiveSelf()) return;
  Fx->DoUpdate();
  if (!Fx->IsActive) Fx->Object().SetActive(false);
}
