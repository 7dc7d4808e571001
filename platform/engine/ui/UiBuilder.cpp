#include "platform/engine/ui/UiBuilder.h"

namespace Engine {

GameObject& CreateCanvas(GameObject& root, Vector2 referenceResolution, float match, int sortingOrder) {
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  auto& scaler = root.AddComponent<CanvasScaler>();
  scaler.referenceResolution = referenceResolution;
  scaler.matchWidthOrHeight = match;
  return root;
}

GameObject& CreateUi(GameObject& parent, std::string name, const UiBox& box) {
  GameObject& o = parent.GetWorld().CreateObject(std::move(name), &parent.GetTransform());
  auto& rt = o.AddComponent<RectTransform>();
  rt.anchorMin = box.anchorMin;
  rt.anchorMax = box.anchorMax;
  rt.sizeDelta = box.size;
  rt.pivot = box.pivot;
  rt.SetAnchoredPosition(box.position);
  return o;
}

Image& AddImage(GameObject& object, std::shared_ptr<Sprite> sprite, Color color) {
  auto& image = object.AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  if (image.sprite && (image.sprite->border[0] > 0 || image.sprite->border[2] > 0)) image.type = Image::Type::Sliced;
  return image;
}

Text& AddText(GameObject& object, std::string text, float fontSize, Color color, TextAnchor alignment) {
  auto& t = object.AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = alignment;
  return t;
}

}  // namespace Engine
