#pragma once

#include "platform/engine/world/GroundQuad.h"
#include "platform/engine/world/GroundShapes.h"

namespace Engine {

// The marks under a unit or a building: a soft contact shadow and, for units, a team ring.
// Both lie on the ground below `parent`; sizes are world units across (the shadow is an
// ellipse, `size` across x and z, so long walls get a long one).
GroundQuad& AddContactShadow(GameObject& parent, Vector2 size);
GroundRing& AddTeamRing(GameObject& parent, float diameter, Color team);

// Team colours of the rings: ours blue, the enemy's red.
inline constexpr Color kOurTeam{0.25f, 0.55f, 1.0f, 0.7f};
inline constexpr Color kEnemyTeam{1.0f, 0.25f, 0.2f, 0.7f};

}  // namespace Engine
