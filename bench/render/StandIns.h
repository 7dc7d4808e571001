#pragma once

#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

// Pictures of the sizes the generated art has, drawn here so the benchmark
// measures the drawing and not whatever the art looks like today.
namespace Bench {

// A unit's clip sheet: 8 frames by 6 clips of 96x96 cells, a figure in the
// team's colour standing on (48, 88), 36 cell pixels to the world unit.
inline constexpr int kCell = 96, kColumns = 8, kClips = 6;
inline constexpr float kFootX = 48, kFootY = 88, kPixelsPerUnit = 36;
std::shared_ptr<Engine::Sprite> UnitSheet(Engine::Color team, Engine::Color trim);

// A map's ground at 16 pixels to the unit: grass, a road, trodden patches.
std::shared_ptr<Engine::Sprite> Ground(int widthUnits, int depthUnits);

// A stone wall piece in three-quarter view, `units` wide, standing on its bottom row.
std::shared_ptr<Engine::Sprite> Wall(int units);

// A glow for fire and magic, drawn additively.
std::shared_ptr<Engine::Sprite> Glow(Engine::Color colour);

}  // namespace Bench
