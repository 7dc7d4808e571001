/*
 * Makes the labels, pictures and buttons the menu screens are built from, as child objects of the
 * given parent, and returns references for the layouts to keep and adjust. Label, Picture and
 * Button share the same steps: create the UI object in its box, add the graphic, then set the
 * common look.
 */
#include "app/menus/MenuLook.h"

#include "app/framework/GuideMarks.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"

using namespace Engine;

namespace MenuLook {

Text& Label(GameObject& parent, std::string name, const UiBox& box, std::string text, float size, Color colour,
            TextAnchor anchor) {
  GameObject& object = CreateUi(parent, std::move(name), box);
  Text& label = AddText(object, std::move(text), size, colour, anchor);
  label.bold = true;
  // Large text gets the thicker outline: size 26 takes 3, size 24 still takes 2.
  label.SetOutline(kOutline, size > 24 ? 3 : 2);
  return label;
}

Image& Picture(GameObject& parent, std::string name, const UiBox& box, const AssetAddress& picture) {
  GameObject& object = CreateUi(parent, std::move(name), box);
  Image& image = AddImage(object, LayoutSprite(picture));
  // Pictures let presses through, so one laid over a button does not block it.
  image.raycastTarget = false;
  return image;
}

void ShowPicture(Engine::Image& image, const std::string* address) {
  image.sprite = address ? LayoutSprite(*address) : nullptr;
  // Also hides the image when the address yields no sprite, and shows it again once a later call
  // finds one.
  image.Object().SetActive(image.sprite != nullptr);
}

EffectClickButton& Button(GameObject& parent, std::string name, const UiBox& box, const AssetAddress& look,
                          const std::string& label, std::function<void()> onClick, float fontSize) {
  GameObject& object = CreateUi(parent, std::move(name), box);
  Image& image = AddImage(object, LayoutSprite(look));
  auto& button = object.AddComponent<EffectClickButton>();
  button.targetGraphic = &image;
  // An empty handler is left out of the list; a caller may pass nullptr and push its own later, as
  // the map's nodes do.
  if (onClick) button.onClick.push_back(std::move(onClick));
  if (!label.empty()) Label(object, "Label", UiBox::Fill(), label, fontSize);
  return button;
}

void MarkForTutorial(EffectClickButton& button, HighLightMarkType kind, float margin) {
  const auto* rect = button.Object().GetComponent<RectTransform>();
  // The margin counts on both sides: a 250 by 96 button with margin 24 gets a frame of 298 by 144,
  // which starts at 596 by 288.
  const Vector2 size = (rect ? rect->sizeDelta : Vector2{}) + Vector2{margin, margin} * 2;
  GuideMarks::Button(button.Object(), kind, button);
  GuideMarks::Place(button.Object(), kind, size * 2, size);
}

}  // namespace MenuLook
