#pragma once
// The neighbours the battle rules call: the systems that game over switches off, the flow-field
// helpers (paths, ground costs, stopping), the attack set-up and the state machines.
#include "simulation/combat/ai/HFSMHelper.h"
#include "simulation/combat/attack/AttackSystem.h"
#include "simulation/flowfield/FlowFieldSteeringSystem.h"
#include "simulation/flowfield/FlowFieldsHelper.h"
#include "simulation/flowfield/MoveOps.h"
#include "platform/hfsm/HFSM.h"
