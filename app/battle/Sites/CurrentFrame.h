#pragma once

#include "platform/sim/Frame.h"

// The frame the views show now (the view updater's Cur_F); null before the first one and
// outside a battle.
Sim::Frame* CurrentFrame();
