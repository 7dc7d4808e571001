#include "app/menus/Base/BaseLook.h"

#include <algorithm>

#include "app/framework/ResourceManagement/LayoutAssets.h"

namespace BaseLook {

namespace {

const Engine::Color kShortInk(1.0f, 0.36f, 0.3f);

}  // namespace

std::string LevelText(int level) { return "Level " + std::to_string(level + 1); }

std::string ModelAddress(int level) {
  return "art/buildings/keep-" + std::to_string(std::clamp(level, 0, 9) / 3 + 1) + ".png";
}

void ShowModel(Engine::Image& image, int level) { image.sprite = LayoutSprite(ModelAddress(level)); }

bool ShowPrice(Engine::Text& text, std::optional<int32_t> price, int32_t coin) {
  const bool short_ = price && coin < *price;
  text.text = price ? std::to_string(*price) : std::string();
  text.color = short_ ? kShortInk : Engine::Color::White();
  return short_;
}

}  // namespace BaseLook
