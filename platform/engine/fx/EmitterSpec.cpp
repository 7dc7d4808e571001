/*
 * Works out how many particles to reserve: the burst, plus what the rate adds before the oldest
 * expire, plus one spare. A looping rate of 22 with lives up to 0.7 s gives 15.4, rounded up to
 * 16, so 17 with no burst.
 */
#include "platform/engine/fx/EmitterSpec.h"

#include <cmath>

namespace Engine {

int EmitterSpec::Capacity() const {
  const float emitting = loop ? lifetimeMax : std::min(duration, lifetimeMax);
  return burst + static_cast<int>(std::ceil(rate * emitting)) + 1;
}

}  // namespace Engine
