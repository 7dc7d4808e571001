#pragma once

#include <string>

namespace Engine {

// Views for every address under "views/troops/", "views/enemies/" (units on their clip sheets
// art/units/<group>/<key>.png), "views/buildings/" (art/buildings/<key>.png on its footprint)
// and "views/projectiles/" (art/projectiles/<key>.png with a trail).
void RegisterDefaultViews();

// The clip sheet a unit view address shows ("views/troops/sword-3" -> "art/units/troops/sword-3.png";
// the test troops archer, footman and catapult show ranger-1, sword-1 and catapult-1).
std::string UnitSheetAddress(const std::string& viewAddress);

}  // namespace Engine
