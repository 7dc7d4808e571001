/*
 * Builds the pieces of the shop's interface out of pictures, labels and buttons. Each function
 * creates one object under the parent it is given and fills it with children; nothing is
 * remembered between calls. Callers place cells and titles by x, and candidates and bundle lines
 * by index.
 */
#include "app/menus/Shop/ShopCells.h"

#include "app/menus/MenuLook.h"

using namespace Engine;
using namespace MenuLook;

PackCell AddPackCell(GameObject& content, const CellLook& look, float x) {
  // The pivot on the left side is what makes x the cell's left edge: a cell at 220 covers 220 to
  // 420.
  GameObject& cell = CreateUi(content, "Cell", {{0, 0.5f}, {0, 0.5f}, {kCellWidth, kCellHeight}, {x, -20}, {0, 0.5f}});
  Picture(cell, "Frame", UiBox::Fill(), "art/ui/frame-card.png");
  Label(cell, "Name", UiBox::At({0.5f, 1}, {kCellWidth - 16, 40}, {0, -34}), look.Name, 21, kGold);
  Picture(cell, "Picture", UiBox::At({0.5f, 0.5f}, {140, 140}, {0, 34}), look.Picture).preserveAspect = true;
  GameObject& amount = CreateUi(cell, "Amount", UiBox::At({0.5f, 0.5f}, {kCellWidth - 20, 40}, {0, -50}));
  if (!look.AmountIcon.empty()) {
    Picture(amount, "Icon", UiBox::At({0, 0.5f}, {34, 34}, {30, 0}), look.AmountIcon).preserveAspect = true;
    Label(amount, "Text", UiBox::At({0.5f, 0.5f}, {120, 40}, {18, 0}), look.Amount, 28, kInk);
  } else {
    Label(amount, "Text", UiBox::Fill(), look.Amount, 20, kInk);
  }
  EffectClickButton& buy = MenuLook::Button(cell, "Buy", UiBox::At({0.5f, 0}, {kCellWidth - 30, 64}, {0, 44}),
                                            look.ButtonLook, "", look.OnBuy);
  if (!look.PriceIcon.empty()) {
    Picture(buy.Object(), "Icon", UiBox::At({0.5f, 0.5f}, {36, 36}, {-36, 2}), look.PriceIcon).preserveAspect = true;
    // Either way the button is returned together with its price label; here the label sits to the
    // right to make room for the icon.
    return {&buy, &Label(buy.Object(), "Price", UiBox::At({0.5f, 0.5f}, {90, 44}, {20, 2}), look.Price, 28, kInk)};
  }
  return {&buy,
          &Label(buy.Object(), "Price", UiBox::At({0.5f, 0.5f}, {kCellWidth - 40, 44}, {0, 2}), look.Price, 28, kInk)};
}

void AddPackTitle(GameObject& content, const std::string& title, float x, float width) {
  GameObject& plate = CreateUi(content, "Title", {{0, 0.5f}, {0, 0.5f}, {width, 44}, {x, 160}, {0, 0.5f}});
  // The ribbon follows a narrow title but stops growing at 300: a width of 200 gives 200, a width
  // of 640 gives 300.
  Picture(plate, "Ribbon", UiBox::At({0.5f, 0.5f}, {std::min(width, 300.f), 50}), "art/ui/ribbon.png");
  Label(plate, "Text", UiBox::Fill(), title, 24, kInk);
}

void AddSkillCandidate(RectTransform& row, const SkillContain& skill, int index, int count) {
  constexpr float kStep = 92;
  // Centres the row on 0. Three candidates stand at -92, 0 and 92, four at -138, -46, 46 and 138;
  // dividing as float keeps the half step that an even count needs.
  const float x = (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kStep;
  GameObject& entry = CreateUi(row.Object(), "Candidate", UiBox::At({0.5f, 0.5f}, {90, 120}, {x, 0}));
  Picture(entry, "Frame", UiBox::At({0.5f, 1}, {84, 84}, {0, -42}), "art/ui/frame-slot.png");
  Picture(entry, "Icon", UiBox::At({0.5f, 1}, {70, 70}, {0, -42}), skill.Icon).preserveAspect = true;
  // Small enough that the longest name stays within its own column.
  Label(entry, "Name", UiBox::At({0.5f, 0}, {90, 34}, {0, 14}), skill.Name, 12, kInk).wrap = true;
}

void AddBundleLine(RectTransform& list, const ItemBundle& item, int index) {
  // Lines hang from the top of the list, 60 apart and 56 high, which leaves a gap of 4: the
  // centres are at -30, -90, -150.
  GameObject& line =
      CreateUi(list.Object(), "Item", UiBox::At({0.5f, 1}, {420, 56}, {0, -30 - 60 * static_cast<float>(index)}));
  Picture(line, "Plate", UiBox::Fill(), "art/ui/panel-inner.png");
  Picture(line, "Icon", UiBox::At({0, 0.5f}, {46, 46}, {36, 0}), item.Icon).preserveAspect = true;
  Label(line, "Resource", UiBox::At({0, 0.5f}, {220, 44}, {180, 0}), item.ResourceTxt, 24, kInk,
        TextAnchor::MiddleLeft);
  Label(line, "Amount", UiBox::At({1, 0.5f}, {140, 44}, {-80, 0}), item.AmountShopTxt, 26, kGold,
        TextAnchor::MiddleRight);
}
