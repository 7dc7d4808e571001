#pragma once
#include "platform/sim/Frame.h"

namespace Sim {

// Gives the entity's effect controller a fresh empty effect list (room for 3), freeing a list
// it already held so that none is left behind on the frame heap. Nothing without a controller.
void GiveEffectList(Frame& f, EntityHandle e);

// Frees the entity's effect list (the effect entities in it end by themselves).
void FreeEffectList(Frame& f, EntityHandle e);

}  // namespace Sim
