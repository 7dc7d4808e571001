#pragma once

#include <vector>

#include "world/Standing.h"

// The bases, constructions and the enemy's camps, standing on their footprints.
namespace World {

struct BuildingKind {
  const char* key;      // art/buildings/<key>.png for views/buildings/<key>
  double footW, footD;  // the collider's size on the ground, world units
  DrawStanding draw;
  bool buildable;  // the player builds it on a site: it has site and scaffold states
  bool enemy;
};

const std::vector<BuildingKind>& BuildingKinds();

// Makes every building and its states.
void GenerateBuildings(AssetSink& sink);

}  // namespace World
