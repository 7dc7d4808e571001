/*
 * Passes each sound the audio layer reports to the events file as a "sound" record, through one
 * observer that is set or cleared.
 */
#include "platform/engine/headless/SoundEvents.h"

#include "platform/engine/Audio.h"
#include "platform/engine/headless/Events.h"
#include "platform/engine/headless/Numbers.h"

namespace Engine {

void RecordSounds(bool on) {
  if (!on) {
    // With a null observer in place, the lambda below is no longer called.
    Audio::SetPlayObserver(nullptr);
    return;
  }
  Audio::SetPlayObserver([](const PlayedSound& s) {
    Events::Record("sound", {{"clip", s.address},
                             {"bus", s.bus == AudioBus::Music ? "music" : "sound"},
                             {"volume", Hundredths(s.volume)},
                             {"loop", s.loop},
                             {"positional", s.positional}});
  });
}

}  // namespace Engine
