#pragma once

#include "AssetSink.h"

// The skills' effects as clip sheets with one clip, "play": the player's
// skills (strikes, fire, quake, auras) and the bosses' (war cry, bloodlust,
// moonfall, eruption), at art/fx/skills/<name>.png.
namespace World {

void GenerateSkillEffects(AssetSink& sink);

}  // namespace World
