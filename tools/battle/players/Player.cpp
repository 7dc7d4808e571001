#include "tools/battle/players/Player.h"

#include <stdexcept>
#include <string>

#include "tools/battle/players/BotPlayer.h"
#include "tools/battle/players/IdlePlayer.h"

namespace Players {

std::unique_ptr<Player> MakePlayer(std::string_view kind, Loadout loadout) {
  if (kind == "idle") return std::make_unique<IdlePlayer>();
  if (kind == "bot") return std::make_unique<BotPlayer>(std::move(loadout));
  throw std::invalid_argument("unknown player \"" + std::string(kind) + "\" (idle or bot)");
}

}  // namespace Players
