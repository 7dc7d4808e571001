#pragma once
// The two records the front end hands the simulation: the match configuration (read-only on
// every frame) and each player's record. The platform part of the configuration is its seed,
// map and simulation settings; the game adds its fields in a derived class.
#include <cstdint>

#include "platform/sim/AssetId.h"
#include "platform/sim/BitStream.h"

namespace Sim {

// Player index: 0 .. MaxPlayers - 1. Setting anything for another index throws
// std::out_of_range naming "player"; reading answers none.
using PlayerRef = int32_t;
inline constexpr int32_t MaxPlayers = 6;
constexpr bool IsValidPlayer(PlayerRef player) { return player >= 0 && player < MaxPlayers; }
void RequireValidPlayer(PlayerRef player);

class RuntimeConfigBase {
 public:
  virtual ~RuntimeConfigBase() = default;

  // Seed (32 bits), Map (64), SimulationConfig (64), then the game's part.
  void Serialize(BitStream& stream) {
    stream.Serialize(Seed);
    stream.Serialize(Map);
    stream.Serialize(SimulationConfig);
    SerializeUserData(stream);
  }
  virtual void SerializeUserData(BitStream& stream) = 0;

  int32_t Seed = 0;
  AssetId Map;
  AssetId SimulationConfig;
};

class RuntimePlayerBase {
 public:
  virtual ~RuntimePlayerBase() = default;
  virtual void Serialize(BitStream& stream) = 0;
};

}  // namespace Sim
