#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/loader/tables/TroopNameConfig.h"
#include "platform/engine/ui/Graphic.h"

// What the base tab and the upgrade popup show alike.
namespace BaseLook {

// "Level N", from the stored level (shown from 1).
std::string LevelText(int level);
// The base's picture at the level, as its table names it.
void ShowModel(Engine::Image& image, const TroopNameConfig& names, int level);
// The next level's price, white when the coins cover it and red when not; empty at the top.
// Answers whether the coins fall short.
bool ShowPrice(Engine::Text& text, std::optional<int32_t> price, int32_t coin);

}  // namespace BaseLook
