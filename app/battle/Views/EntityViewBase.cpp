#include "app/battle/Views/EntityViewBase.h"

void EntityViewBase::OnInstantiated(Sim::Frame&) {
  if (SpecialDestroyGO) SpecialDestroyGO->SetActive(false);
  if (RenderGO) RenderGO->SetActive(true);
}

void EntityViewBase::OnUpdateFromFrame(Sim::Frame&) {}

void EntityViewBase::OnDespawn() {
  if (SpecialDestroyGO) SpecialDestroyGO->SetActive(true);
  if (RenderGO) RenderGO->SetActive(false);
}
