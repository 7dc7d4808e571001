/*
 * Numbers slots process-wide; the counter is atomic because several threads may ask at once.
 */
#include "platform/sim/BattleLocals.h"

#include <atomic>

namespace Sim {

size_t BattleLocals::NextSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

}  // namespace Sim
