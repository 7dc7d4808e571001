/*
 * Turns health values into a pooled bar and, for constructions, a fire. The construction's
 * DoUpdate checks its fire steps first, then hands the same health to the base, which drives the
 * bar. Each keeps its own last value, seen_ for the fire and curHeath_ for the bar.
 */
#include "app/battle/Views/ComponentHeathFront.h"

#include "app/battle/Views/HeathBarGUI.h"
#include "platform/engine/views/SimMath.h"

void ComponentHeathFront::DoUpdate(const Sim::HealthComp& health) {
  if (curHeath_ == Sim::Fixed::Zero()) {
    curHeath_ = health.HealthValue;  // the first value is remembered, not shown
    return;
  }
  // With a maximum of 100, 80 then 60 remembers 80 and shows a bar at 0.6. A MaxHealth of zero
  // leaves here too unless the health is negative, ahead of the division below.
  if (health.HealthValue == curHeath_ || health.HealthValue >= health.MaxHealth) return;
  curHeath_ = health.HealthValue;
  if (!heathGui_) {
    HeathBarPool* pool = HeathBarPool::Current();
    if (!pool) return;
    heathGui_ = &pool->SpawnHeathBar(heathTransform ? *heathTransform : GetTransform(), *this,
                                     health.TeamID == Sim::TeamID::ALLY);
  }
  heathGui_->UpdateCurHp(Engine::ToFloat(health.HealthValue / health.MaxHealth));
}

// The bar is emptied before the reference is dropped, since nothing here can reach it afterwards.
void ComponentHeathFront::OnParentDespawn() {
  curHeath_ = Sim::Fixed::Zero();
  if (HeathBarGUI* bar = heathGui_.Get()) bar->UpdateCurHp(0);
  heathGui_ = {};
}

void ComponentHeathConstructorFront::Init() {
  curIndex_ = 0;
  needCheck_ = true;
  // Zero makes the first nonzero health count as a change, so a building that starts damaged can
  // burn at once while its bar still waits.
  seen_ = Sim::Fixed::Zero();
  if (FireEffect) FireEffect->SetActive(false);
  if (Intact) Intact->SetActive(true);
  if (Damaged) Damaged->SetActive(false);
  StopBurningSound();
}

void ComponentHeathConstructorFront::DoUpdate(const Sim::HealthComp& health) {
  // Each step needs a health unlike the last: with shares 0.7 and 0.4, a fall to 10 of 100 takes
  // one step, and a further fall to 9 the next.
  if (needCheck_ && !arrHeathKeyScale.empty() && health.HealthValue != seen_ && health.MaxHealth > Sim::Fixed::Zero()) {
    const Sim::Fixed ratio = health.HealthValue / health.MaxHealth;
    if (ratio < arrHeathKeyScale[static_cast<std::size_t>(curIndex_)].HeathPercent) {
      if (curIndex_ + 1 < static_cast<int>(arrHeathKeyScale.size()))
        ++curIndex_;
      else
        needCheck_ = false;
      ShowFire(arrHeathKeyScale[static_cast<std::size_t>(curIndex_)].Scale);
    }
  }
  seen_ = health.HealthValue;
  ComponentHeathFront::DoUpdate(health);
}

void ComponentHeathConstructorFront::ShowFire(float scale) {
  if (FireEffect) {
    FireEffect->SetActive(true);
    FireEffect->GetTransform().localScale = {scale, scale, scale};
  }
  if (Intact) Intact->SetActive(false);
  if (Damaged) Damaged->SetActive(true);
  // The flag keeps later steps from restarting the loop.
  if (isPlaySoundEffect_ || !burning) return;
  if (!sound_) {
    sound_ = &Object().AddComponent<Engine::AudioSource>();
    sound_->spatialBlend = 1;
    sound_->loop = true;
  }
  sound_->clip = burning;
  sound_->Play();
  isPlaySoundEffect_ = true;
}

void ComponentHeathConstructorFront::StopBurningSound() {
  if (sound_) sound_->Stop();
  isPlaySoundEffect_ = false;
}

void ComponentHeathConstructorFront::OnDeSpawn() {
  if (FireEffect) FireEffect->SetActive(false);
  StopBurningSound();
}

void ComponentHeathConstructorFront::OnDisable() { StopBurningSound(); }
