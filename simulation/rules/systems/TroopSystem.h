#pragma once
// Routes damage to the taker's health intake and death to its health behaviour.
#include "platform/sim/Systems.h"
#include "simulation/schema/Signals.h"

namespace Sim {

class TroopSystem : public SignalSystem, public ISignalOnDamaged, public ISignalOnDeath {
 public:
  void OnDamaged(Frame& f, Fixed Damage, EntityHandle entityTakedamge, EntityHandle EntityDmg) override;
  void OnDeath(Frame& f, EntityHandle e) override;
};

}  // namespace Sim
