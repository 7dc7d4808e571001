/*
 * Plays a clip once through the singleton's source, and stays silent without instance, source or
 * clip.
 */
#include "app/battle/Toasts/NoticeSounds.h"

#include "app/framework/ResourceManagement/CatalogLoadManager.h"

void NoticeSounds::Play(const char* address) {
  if (!InstanceExists() || !Instance()->Source) return;
  if (auto clip = CatalogLoadManager::GetAssetSync<Engine::AudioClip>(address)) Instance()->Source->PlayOneShot(clip);
}
