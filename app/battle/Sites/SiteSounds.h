#pragma once

#include "app/battle/Audio/AudioTypes.h"

// The sites' interface sounds, through the battle's sound player (nothing without one).
namespace SiteSounds {

void Play(UIAudioType type);

}  // namespace SiteSounds
