#pragma once

#include <string>

namespace Engine {

// Views for every address under "views/troops/", "views/enemies/" (units on their clip sheets
// art/units/<group>/<key>), "views/buildings/" (art/buildings/<key> on its footprint) and
// "views/projectiles/" (art/projectiles/<key> with a trail).
void RegisterDefaultViews();

// The clip sheet a unit view address shows ("views/troops/sword-3" -> "art/units/troops/sword-3";
// the test troops archer, footman and catapult show ranger-1, sword-1 and catapult-1).
std::string UnitSheetAddress(const std::string& viewAddress);

}  // namespace Engine
