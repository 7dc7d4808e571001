/*
 * Starts, times and clears one effect's object tree: Active refills the clock and restarts the
 * particles, picture sheets and timed parts below it, and DoUpdate counts down to DeActive.
 */
#include "app/battle/Effects/EffectByTime.h"

#include "app/battle/Effects/EffectParts.h"
#include "platform/engine/Time.h"
#include "platform/engine/anim/ClipAnimator.h"
#include "platform/engine/fx/Effect.h"

void EffectByTime::Active() {
  IsActive = true;
  curTime = DurationTime;
  for (auto* particles : Object().GetComponentsInChildren<Engine::Effect>()) particles->Play();
  for (auto* sheet : Object().GetComponentsInChildren<Engine::ClipAnimator>()) {
    sheet->Play(0);  // an effect's sheet has one clip
    sheet->Restart();
  }
  for (auto* part : Object().GetComponentsInChildren<TimedPart>()) part->Restart();
}

void EffectByTime::DeActive() {
  IsActive = false;
  curTime = DurationTime;
  for (auto* particles : Object().GetComponentsInChildren<Engine::Effect>()) particles->Clear();
}

void EffectByTime::DoUpdate() {
  curTime -= Engine::Time::DeltaTime();
  // IsActive can turn false inside this call, so a caller must test it again afterwards.
  if (curTime <= 0) DeActive();
}
