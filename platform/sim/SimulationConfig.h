#pragma once
// The platform's simulation settings, an asset named by the match configuration.
#include <cstdint>

#include "platform/sim/Assets.h"
#include "platform/sim/Fixed.h"

namespace Sim {

class SimulationConfig : public ConfigAsset {
 public:
  static constexpr int32_t TicksPerSecond = 60;
  static constexpr Fixed DeltaTime = Fixed::FromRaw(Fixed::RawOne / TicksPerSecond);  // raw 1092
  static constexpr int32_t DefaultEntityCapacity = 2048;

  int32_t EntityCapacity = DefaultEntityCapacity;
};

}  // namespace Sim
