#pragma once

#include <functional>
#include <string>

#include "AssetSink.h"
#include "world/Projection.h"

// A picture of something standing on the ground, drawn around its foot (the
// footprint's centre) at a fixed pixels-per-unit and cropped to what it shows.
namespace World {

constexpr double kBuildingPixelsPerUnit = 44;

using DrawStanding = std::function<void(cairo_t*, const Projection&)>;

// Draws `draw` and adds it at `address` with "foot", "pixelsPerUnit" and
// "footprint" (and whatever `fields` add).
bool AddStanding(AssetSink& sink, const std::string& address, double footW, double footD, const DrawStanding& draw,
                 nlohmann::json fields = nlohmann::json::object(), double pixelsPerUnit = kBuildingPixelsPerUnit);

}  // namespace World
