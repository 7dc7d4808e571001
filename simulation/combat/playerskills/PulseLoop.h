#pragma once
// The rhythm of the periodic player skills: strike at ACTIVE_SKILL, wait at END_SKILL until the
// interval has passed, then strike again in the following tick.
#include <span>

#include "platform/sim/Physics3D.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/CombatComponents.h"

namespace Sim {

class Frame;
class SkillDataConfig;

namespace PulseLoop {

// Resets the timers and the counter and starts at ACTIVE_SKILL.
void Start(SkillFieldsInfoComp& skill);

// The wait at END_SKILL: answers true in the tick the wait ends (the skill is then back at
// ACTIVE_SKILL with its interval timer at 0).
bool Wait(Frame& f, SkillFieldsInfoComp& skill, Fixed interval);

// Sphere overlap at the centre against every collider kind, in the query's order.
std::vector<Hit3D> Overlap(Frame& f, FixedVector3 centre, Fixed radius, int32_t layerMask);

// The skill's enemy effects on every hit, from the giver.
void StrikeEnemies(Frame& f, const SkillDataConfig& config, EntityHandle skillEntity, EntityHandle giver,
                   std::span<const Hit3D> hits);

}  // namespace PulseLoop
}  // namespace Sim
