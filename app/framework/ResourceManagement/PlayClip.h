#pragma once

#include "platform/engine/Audio.h"

// Plays the clip at an address once on a source; a missing source plays nothing, and a clip that
// cannot be loaded is logged as WHAT's sound and skipped.
void PlayClipOn(Engine::AudioSource* source, const char* clip, const char* what);
