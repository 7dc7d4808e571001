#pragma once

#include <vector>

#include "platform/sim/EntityHandle.h"

// Which own construction each troop button serves. A new construction takes the first free
// button; when one is lost the rest close up onto the first buttons, keeping their order.
// `slots` holds one entry per button (none: locked); `constructions` are the own constructions
// standing now, in the frame's order. Constructions beyond the last button get none.
std::vector<Sim::EntityHandle> AssignTroopButtons(const std::vector<Sim::EntityHandle>& slots,
                                                  const std::vector<Sim::EntityHandle>& constructions);
