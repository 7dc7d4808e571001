#pragma once
#include "simulation/rules/common/Battle.h"

namespace Sim {

// Takes the final damage off the victim's hit points (unclamped; a negative amount heals),
// runs the victim's after-hit and the recorded dealer's after-hit-target hooks, records the
// damage and raises OnDeath at zero or below.
void SubHP(Frame& f, HealthComp& heath, Fixed subHP, EntityHandle entity);

}  // namespace Sim
