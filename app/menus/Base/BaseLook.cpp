/*
 * Turns a base's level, model and next price into what the widgets show, keeping no state of its
 * own.
 */
#include "app/menus/Base/BaseLook.h"

#include "app/menus/MenuLook.h"

namespace BaseLook {

namespace {

const Engine::Color kShortInk(1.0f, 0.36f, 0.3f);

}  // namespace

std::string LevelText(int level) { return "Level " + std::to_string(level + 1); }

void ShowModel(Engine::Image& image, const TroopNameConfig& names, int level) {
  MenuLook::ShowPicture(image, names.GetBaseModel(level));
}

bool ShowPrice(Engine::Text& text, std::optional<int32_t> price, int32_t coin) {
  // No price never counts as short, and 500 coins against a price of 500 stay white.
  const bool short_ = price && coin < *price;
  text.text = price ? std::to_string(*price) : std::string();
  text.color = short_ ? kShortInk : Engine::Color::White();
  return short_;
}

}  // namespace BaseLook
