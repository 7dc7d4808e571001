#pragma once

#include <string>

#include "app/battle/Audio/AudioTypes.h"

// The battle's interface sounds and announcer calls, through the scene's audio manager; the sounds
// by kind and the calls need it, a clip by address plays without it too.
namespace InterfaceSound {

inline const std::string NotEnoughGold = "audio/ui/denied.wav";  // NotEnoughtGoldGUI

void Play(UIAudioType type);
void Announce(WorldAnnouceAudioType type);
// A generated clip by its address, flat on the sound bus.
void Play(const std::string& address);

}  // namespace InterfaceSound
