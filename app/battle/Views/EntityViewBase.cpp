/*
 * Passes a view's life on to its optional parts: instantiation shows the live model and resets the
 * health binder, each frame feeds it the entity's health, and despawn swaps the model for the
 * rubble and releases the bar.
 */
#include "app/battle/Views/EntityViewBase.h"

#include "app/battle/Views/ComponentHeathFront.h"
#include "platform/engine/views/EntityViews.h"

void EntityViewBase::OnInstantiated(Sim::Frame&) {
  if (SpecialDestroyGO) SpecialDestroyGO->SetActive(false);
  if (RenderGO) RenderGO->SetActive(true);
  if (HeathComp) HeathComp->Init();
}

void EntityViewBase::OnUpdateFromFrame(Sim::Frame& frame) {
  if (!HeathComp) return;
  // An entity without health leaves the binder as it was.
  if (const auto* health = frame.Get<Sim::HealthComp>(Entity())) HeathComp->DoUpdate(*health);
}

void EntityViewBase::OnDespawn() {
  if (SpecialDestroyGO) SpecialDestroyGO->SetActive(true);
  if (RenderGO) RenderGO->SetActive(false);
  if (!HeathComp) return;
  HeathComp->OnParentDespawn();
  HeathComp->OnDeSpawn();  // a fallen building's fire and its sound go with it
}

bool EntityViewBase::InBattle() { return Engine::EntityViews::Cur_F != nullptr; }
