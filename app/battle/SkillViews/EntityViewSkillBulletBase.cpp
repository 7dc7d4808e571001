/*
 * Switches the bullet's look on and off with the life of its view, mirrors it to its flight and
 * sounds the impact on despawn.
 */
#include "app/battle/SkillViews/EntityViewSkillBulletBase.h"

#include "app/battle/Audio/IngameAudioManager.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Assets.h"

void EntityViewSkillBulletBase::OnInstantiated(Sim::Frame&) {
  if (BulletComp) BulletComp->OnActive();
}

void EntityViewSkillBulletBase::OnUpdateFromFrame(Sim::Frame&) {
  // The camera never turns, so the world's x is the screen's: a leftward flight shows mirrored.
  const float dx = TickStep().x;
  // Steps of 0.0001 or less keep the last facing, so a bullet flying straight up or standing still
  // doesn't flicker.
  if (BulletLook && std::abs(dx) > 1e-4f) BulletLook->flipX = dx < 0;
}

void EntityViewSkillBulletBase::OnDespawn() {
  if (BulletComp) BulletComp->OnDeActive();
  PlayImpactSound(GetTransform().Position());
}

void EntityViewSkillBulletBase::PlayImpactSound(Engine::Vector3 at) {
  if (impactSounds.empty() || !IngameAudioManager::InstanceExists()) return;
  // Three takes play as 0, 1, 2, 0. The turn advances even when the take turns out to be unknown
  // and stays silent.
  const std::string& take = impactSounds[nextTake_++ % impactSounds.size()];
  if (!Engine::Assets::Knows(take)) return;
  IngameAudioManager::Instance()->PlaySoundAtPoint(at, CatalogLoadManager::GetAssetSync<Engine::AudioClip>(take));
}
