#pragma once

#include <string>

#include "Paint.h"

// Each map's look: the ground's tones, its roads, and what its blocked cells
// become (boulders, trees, cliffs, water or lava), so that what stops a unit
// looks like it would.
namespace World {

enum class Obstacle { Boulders, Trees, Cliffs, Water, Lava };

struct GroundStyle {
  const char* map;
  Paint::Rgb dark, light;          // the open ground's two tones
  Paint::Rgb road, verge;          // paths and their trodden edges
  Paint::Rgb solidTop, solidFace;  // cliffs' tops and faces, boulders
  Paint::Rgb liquid, shore;        // water or lava, and its rim
  Obstacle solid;                  // what most blocked areas are
  Obstacle other;                  // what every second one is instead
  bool tufts, flowers, cracks, embers, ice;
};

const GroundStyle& StyleFor(const std::string& map);  // meadow when the map is unknown

}  // namespace World
