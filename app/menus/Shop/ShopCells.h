#pragma once

#include <functional>
#include <string>

#include "app/progression/ShopConfig.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

// The look of one pack cell: its name, picture, what it gives and its price on the buy button.
struct CellLook {
  std::string Name;
  std::string Picture;
  std::string Amount;
  std::string AmountIcon;  // empty: the amount stands alone
  std::string Price;
  std::string PriceIcon;  // empty: a store price
  std::string ButtonLook = "art/ui/button-green.png";
  std::function<void()> OnBuy;
};

inline constexpr float kCellWidth = 200;
inline constexpr float kCellHeight = 300;

// A cell of the shop's pack run, its left edge at x.
Engine::GameObject& AddPackCell(Engine::GameObject& content, const CellLook& look, float x);
// A pack's title over its cells, from x over width.
void AddPackTitle(Engine::GameObject& content, const std::string& title, float x, float width);
// A candidate of a skill pack, one of count in a centred row.
void AddSkillCandidate(Engine::RectTransform& row, const SkillContain& skill, int index, int count);
// A line of a bundle's contents.
void AddBundleLine(Engine::RectTransform& list, const ItemBundle& item, int index);
