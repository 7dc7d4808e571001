#pragma once

#include "app/battle/PlayerSkills/UtilButton.h"
#include "platform/engine/World.h"

// A skill button's look: the icon in a gold-rimmed slot, its charges on a badge, the dark sweep
// of its cool-down with the seconds left, a glow while it runs; a drag skill carries an aim mark.
UtilButton& BuildSkillButton(Engine::GameObject& parent, bool drag, Engine::Vector2 position);
// The overlay of a running skill: a glow along the screen's edges in the skill's colour.
Engine::GameObject& BuildSkillFx(Engine::GameObject& canvas, Engine::Color color);
