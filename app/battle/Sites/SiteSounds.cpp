/*
 * Forwards a sound type to the audio singleton, looking it up afresh on each call.
 */
#include "app/battle/Sites/SiteSounds.h"

#include "app/battle/Audio/IngameAudioManager.h"

namespace SiteSounds {

void Play(UIAudioType type) {
  if (IngameAudioManager::InstanceExists()) IngameAudioManager::Instance()->PlaySoundUIByType(type);
}

}  // namespace SiteSounds
