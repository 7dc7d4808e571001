/*
 * Builds the popups' shared visual pieces as child objects of a given parent, with sprites fetched
 * through LayoutSprite. Sizes and offsets derive from the box passed in, so a piece keeps its
 * proportions at other sizes. Each helper returns a reference to what it made, letting the caller
 * add children, change text or restyle it.
 */
#include "app/framework/Popup/PopupLayout.h"

#include <algorithm>

#include "app/framework/ResourceManagement/LayoutAssets.h"

using namespace Engine;

namespace PopupLayout {

GameObject& Panel(GameObject& parent, const std::string& title, Vector2 size, Vector2 position) {
  GameObject& panel = CreateUi(parent, "Panel", UiBox::At({0.5f, 0.5f}, size, position));
  AddImage(panel, LayoutSprite("art/ui/panel.png")).type = Image::Type::Sliced;
  // The ribbon takes 70% of the panel's width but at least 420: a panel 500 wide gets 420, one 800
  // wide gets 560. The title's box is 60% of the panel, so it stays inside the ribbon in both
  // cases.
  GameObject& ribbon = CreateUi(panel, "Title", UiBox::At({0.5f, 1}, {std::max(420.f, size.x * 0.7f), 92}, {0, -2}));
  AddImage(ribbon, LayoutSprite("art/ui/ribbon.png")).type = Image::Type::Sliced;
  Label(ribbon, "Text", title, UiBox::At({0.5f, 0.5f}, {size.x * 0.6f, 60}, {0, 8}), 36, Color(1.0f, 0.95f, 0.82f),
        true)
      .SetOutline(Color(0.35f, 0.05f, 0.06f), 2);
  return panel;
}

Text& Label(GameObject& parent, const std::string& name, const std::string& text, const UiBox& box, float fontSize,
            Color colour, bool bold) {
  Text& t = AddText(CreateUi(parent, name, box), text, fontSize, colour);
  t.bold = bold;
  return t;
}

Button& AddButton(GameObject& parent, const std::string& name, const std::string& label, const char* look,
                  const UiBox& box, std::function<void()> onClick, const char* icon) {
  GameObject& object = CreateUi(parent, name, box);
  auto& image = AddImage(object, LayoutSprite(look));
  image.type = Image::Type::Sliced;
  auto& button = object.AddComponent<Button>();
  button.targetGraphic = &image;
  // An empty handler is not added, so a button can be built first and given its action later.
  if (onClick) button.onClick.push_back(std::move(onClick));
  // A box 300 by 100 with an icon gets a 66-unit picture centred 51 from the left edge. The shift
  // is then 33 + 6 = 39, so the label is 300 - 78 - 16 = 206 wide and sits 39 right of centre.
  // Without an icon the shift is 0 and the label is 284 wide.
  const float iconSide = icon ? box.size.y * 0.66f : 0;
  if (icon) {
    GameObject& picture = CreateUi(object, "Icon", UiBox::At({0, 0.5f}, {iconSide, iconSide}, {18 + iconSide / 2, 3}));
    AddImage(picture, LayoutSprite(icon)).preserveAspect = true;
  }
  const float shift = icon ? iconSide / 2 + 6 : 0;
  Label(object, "Label", label, UiBox::At({0.5f, 0.5f}, {box.size.x - 2 * shift - 16, box.size.y}, {shift, 3}),
        box.size.y * 0.38f, Color::White(), true)
      .SetOutline(Color(0.1f, 0.08f, 0.06f, 0.85f), 2);
  return button;
}

Button& AddClose(GameObject& panel, std::function<void()> onClick) {
  GameObject& object = CreateUi(panel, "Close", UiBox::At({1, 1}, {72, 72}, {-14, -14}));
  auto& image = AddImage(object, LayoutSprite("art/ui/close.png"));
  auto& button = object.AddComponent<Button>();
  button.targetGraphic = &image;
  button.onClick.push_back(std::move(onClick));
  return button;
}

Text& Amount(GameObject& parent, const std::string& name, const char* icon, const UiBox& box, float fontSize) {
  GameObject& row = CreateUi(parent, name, box);
  const float side = box.size.y;
  GameObject& picture = CreateUi(row, "Icon", UiBox::At({0.5f, 0.5f}, {side, side}, {-box.size.x / 4, 0}));
  AddImage(picture, LayoutSprite(icon)).preserveAspect = true;
  // The text is placed by its left edge, just past the icon. In a box 200 by 60 the icon is
  // centred at -50 and ends at -20, and the text starts at -12, so a longer number grows to the
  // right and never moves the icon.
  Text& amount =
      Label(row, "Amount", "0",
            {{0.5f, 0.5f}, {0.5f, 0.5f}, {box.size.x / 2 + 20, side}, {-box.size.x / 4 + side / 2 + 8, 0}, {0, 0.5f}},
            fontSize, kGoldInk, true);
  amount.alignment = TextAnchor::MiddleLeft;
  amount.SetOutline(Color(0.2f, 0.1f, 0.02f), 3);
  return amount;
}

}  // namespace PopupLayout
