#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/ui/Graphic.h"

// What the base tab and the upgrade popup show alike.
namespace BaseLook {

// "Level N", from the stored level (shown from 1).
std::string LevelText(int level);
// The keep grows with the base level in four looks: levels 1-3, 4-6, 7-9 and the top.
std::string ModelAddress(int level);
void ShowModel(Engine::Image& image, int level);
// The next level's price, white when the coins cover it and red when not; empty at the top.
// Answers whether the coins fall short.
bool ShowPrice(Engine::Text& text, std::optional<int32_t> price, int32_t coin);

}  // namespace BaseLook
