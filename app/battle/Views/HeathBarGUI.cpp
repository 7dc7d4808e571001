/*
 * Lends out health bars and takes them back by a flag. A bar turns its own IsActive off once
 * empty; the pool then hides its object and a later SpawnHeathBar may reuse it, so whoever held it
 * should have dropped its reference by then.
 */
#include "app/battle/Views/HeathBarGUI.h"

#include "platform/engine/World.h"

namespace {

const Engine::Color kOurFill{0.36f, 0.86f, 0.31f}, kEnemyFill{0.9f, 0.24f, 0.2f};
HeathBarPool* current = nullptr;

}  // namespace

void HeathBarGUI::OnCreate() { bar_ = &Object().AddComponent<Engine::HealthBar>(); }

void HeathBarGUI::InitHealthView(Engine::Transform& target, Engine::Component& owner, Engine::Color healthBarColor) {
  transformTarget = &target;
  targetOwner = &owner;
  bar_->fillColor = healthBarColor;
  bar_->fill = 1;
  bar_->offset = {0, 0, 0};
  IsActive = true;
  DoLateUpdate();
}

void HeathBarGUI::UpdateCurHp(float percent) { bar_->fill = percent; }

void HeathBarGUI::DoLateUpdate() {
  // The owner is tested as well because the raw target pointer cannot show that its object is
  // gone.
  if (transformTarget && targetOwner) GetTransform().SetPosition(transformTarget->Position());
  // A fill of 0 with a trail of 0.2 stays active until the trail reaches 0.
  if (bar_->fill <= 0 && bar_->Trail() <= 0) IsActive = false;
}

HeathBarPool* HeathBarPool::Current() { return current; }

void HeathBarPool::OnCreate() { current = this; }

void HeathBarPool::OnDestroy() {
  // A newer pool may already have taken the place.
  if (current == this) current = nullptr;
}

HeathBarGUI& HeathBarPool::SpawnHeathBar(Engine::Transform& target, Engine::Component& owner, bool ally) {
  HeathBarGUI* bar = nullptr;
  // The scan runs on, so the last free bar wins; a new one is made only when none is free.
  for (const auto& held : bars_)
    if (held && !held->IsActive) bar = held.Get();
  if (!bar) {
    bar = &Object().GetWorld().CreateObject("HealthBar", &GetTransform()).AddComponent<HeathBarGUI>();
    bars_.emplace_back(bar);
  }
  bar->Object().SetActive(true);
  bar->InitHealthView(target, owner, ally ? kOurFill : kEnemyFill);
  return *bar;
}

int HeathBarPool::ActiveCount() const {
  int active = 0;
  for (const auto& held : bars_) active += held && held->IsActive ? 1 : 0;
  return active;
}

void HeathBarPool::OnLateUpdate() {
  for (const auto& held : bars_) {
    HeathBarGUI* bar = held.Get();
    if (!bar || !bar->IsActive) continue;
    bar->DoLateUpdate();
    if (!bar->IsActive) bar->Object().SetActive(false);
  }
}
