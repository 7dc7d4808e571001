#pragma once

#include <string>
#include <vector>

#include "platform/sim/FixedVector.h"

// The formation configs of one map variant's construction sites.
struct Deploy {
  std::vector<std::string> Deploys;
};

// One map; the per-variant lists are parallel.
struct Map {
  std::vector<std::string> map;       // scene template per variant
  std::vector<std::string> Grid;      // the simulation's map asset (its flow-field grid) per variant
  std::string Phase;                  // the map's wave table
  std::string ColorBG;                // camera background, "#rrggbb"
  std::vector<std::string> MapSpawn;  // enemy placements per variant
  std::vector<Deploy> Deploys;        // per variant
  // Per variant, the build sites' positions; site i is ConstructorID i and uses Deploys[i].
  std::vector<std::vector<Sim::FixedVector3>> BuildSites;
  std::string MusicBG;
};

// The map table (content/tables/MapConfig.json).
struct MapConfig {
  std::vector<Map> Maps;
};
