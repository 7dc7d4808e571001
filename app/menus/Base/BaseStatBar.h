#pragma once

#include <array>
#include <string>

#include "platform/engine/World.h"
#include "platform/engine/ui/Graphic.h"

// One of the base's five bars: its icon and name, the fill against the top level, the figure it
// stands for and, in the upgrade popup, what the next level adds.
struct BaseStatBar {
  Engine::Image* Fill = nullptr;
  Engine::Text* Value = nullptr;
  Engine::Text* Gain = nullptr;

  // No value text when `value` is 0, no gain text when `gain` is 0.
  void Show(float fill, float value, float gain) const;
};

// The bar order of both base screens: health, damage, attack speed, gold (the move-speed slot),
// range.
inline constexpr std::array<const char*, 5> kBaseStatNames = {"Health", "Damage", "Attack speed", "Gold", "Range"};
inline constexpr std::array<const char*, 5> kBaseStatIcons = {"art/icons/stats/health.png",
                                                              "art/icons/attack/melee.png", "art/icons/stats/speed.png",
                                                              "art/icons/gold.png", "art/icons/stats/range.png"};

// The bars' figures as the screens print them: whole numbers without decimals, others to one.
std::string BaseFigureText(float value);

// A bar's row laid out in a box of the parent; `width` is the whole row's. Without `figures` the
// bar takes their place (the panel shows bars only).
BaseStatBar BuildBaseStatBar(Engine::GameObject& parent, int index, Engine::Vector2 position, float width,
                             bool figures);
