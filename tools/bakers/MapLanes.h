#pragma once
// A map variant's lanes (the "Lanes" of its marker file): where an ordered advance goes stage by
// stage. Each row is one lane's attack positions, one slot per stage; each ground zone tells a
// troop standing on it which row and slot to head for next, and a home zone sends an enemy on it
// back to its home position. They bake into the variant's formation config (its OrderAttackDeploy
// rows and the squads' defence points) and one ground-marker template and placement per zone.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/FixedVector.h"
#include "tools/bakers/Bakers.h"
#include "tools/bakers/MapMarkers.h"

namespace Bake {

// The sign of a zone that sends enemies home rather than troops onward.
inline constexpr int HomeSlot = 10;

struct LaneStage {
  std::string Name;  // "Rows[r][s]", for errors
  Sim::FixedVector3 Position;
};

struct VariantLanes {
  nlohmann::json Deploy;              // the variant's formation config file
  std::vector<nlohmann::json> Zones;  // one marker per zone, in the form of the variant's Markers
  std::vector<std::pair<std::string, nlohmann::json>> Templates;  // address -> ground-marker template
  std::vector<LaneStage> Stages;
};

// Reads and checks the variant's lanes, with the map's Formation; `folder` is where the variant's baked files go and
// `sites` the number of its build sites. Throws naming the marker file.
VariantLanes ReadLanes(const MapMarkers& m, const nlohmann::json& variant, const std::string& folder,
                       const std::string& variantNumber, size_t sites);

}  // namespace Bake
