/*
 * Rejects a player index by throwing: 6, for example, fails with a message ending in "outside
 * 0..5".
 */
#include "platform/sim/RuntimeRecords.h"

#include <stdexcept>
#include <string>

namespace Sim {

void RequireValidPlayer(PlayerRef player) {
  if (!IsValidPlayer(player)) {
    throw std::out_of_range("player index " + std::to_string(player) + " is outside 0.." +
                            std::to_string(MaxPlayers - 1));
  }
}

}  // namespace Sim
