#pragma once

namespace Engine {

// Records every sound as it starts (also when silent) in the events file, or stops.
void RecordSounds(bool on);

}  // namespace Engine
