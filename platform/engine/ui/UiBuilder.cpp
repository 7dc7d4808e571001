/*
 * Assembles canvases, elements and ready-made controls from objects and components. CreateUi makes
 * and places each child, AddImage gives it a picture, and the control builders then point the
 * control at its parts. That wiring comes before the closing call that updates the visuals,
 * because the update works only on parts already set. The builders return references to components
 * that live on the created objects.
 */
#include "platform/engine/ui/UiBuilder.h"

#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Toggle.h"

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
  // Comes after the anchors and the pivot, which the anchored position is relative to.
  rt.SetAnchoredPosition(box.position);
  return o;
}

Image& AddImage(GameObject& object, std::shared_ptr<Sprite> sprite, Color color) {
  auto& image = object.AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  // Tests image.sprite, since the argument was moved from above and is now null.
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

namespace {

// A child that fills its parent, drawn with the picture (or the plain colour).
Image& FillingImage(GameObject& parent, std::string name, std::shared_ptr<Sprite> sprite, Color colour) {
  GameObject& o = CreateUi(parent, std::move(name), UiBox::Fill());
  return AddImage(o, std::move(sprite), colour);
}

}  // namespace

Slider& CreateSlider(GameObject& parent, std::string name, const UiBox& box, const ControlLook& look) {
  GameObject& o = CreateUi(parent, std::move(name), box);
  AddImage(o, look.track, Color(0.12f, 0.14f, 0.18f));
  auto& slider = o.AddComponent<Slider>();
  slider.fillRect = FillingImage(o, "Fill", look.fill, Color(0.95f, 0.72f, 0.25f)).GetComponent<RectTransform>();
  GameObject& handle = CreateUi(o, "Handle", UiBox::At({0, 0.5f}, look.handleSize));
  auto& knob = AddImage(handle, look.handle, Color(0.95f, 0.92f, 0.85f));
  knob.preserveAspect = true;
  slider.handleRect = handle.GetComponent<RectTransform>();
  // The handle's anchors span the slider's full height, and sizeDelta is added to that span: a 40
  // high handle on a 20 high box needs 20 more. Along the axis the anchors meet, so the width is
  // given whole. This counts on box.size.y being the real height, not a stretch amount.
  slider.handleRect->sizeDelta = {look.handleSize.x, look.handleSize.y - box.size.y};
  slider.targetGraphic = &knob;
  // Moves the handle from its placeholder anchors to the slider's value.
  slider.UpdateVisuals();
  return slider;
}

Toggle& CreateToggle(GameObject& parent, std::string name, const UiBox& box, const ControlLook& look) {
  GameObject& o = CreateUi(parent, std::move(name), box);
  auto& toggle = o.AddComponent<Toggle>();
  toggle.offGraphic = &FillingImage(o, "Off", look.track, Color(0.3f, 0.32f, 0.36f));
  toggle.graphic = &FillingImage(o, "On", look.fill, Color(0.35f, 0.75f, 0.3f));
  if (look.handle) {
    GameObject& mark = CreateUi(o, "Mark", UiBox::Fill());
    AddImage(mark, look.handle).preserveAspect = true;
  }
  toggle.targetGraphic = toggle.offGraphic;
  // The toggle is already off, but this call is still needed to disable the "On" image and leave
  // "Off" showing.
  toggle.SetIsOnWithoutNotify(false);
  return toggle;
}

Scrollbar& CreateScrollbar(GameObject& parent, std::string name, const UiBox& box, const ControlLook& look) {
  GameObject& o = CreateUi(parent, std::move(name), box);
  AddImage(o, look.track, Color(0.12f, 0.14f, 0.18f));
  auto& bar = o.AddComponent<Scrollbar>();
  // Judged by box.size alone: 200 by 20 is horizontal, a square is vertical, and so is a box made
  // by UiBox::Fill, whose size is zero both ways.
  bar.track.vertical = box.size.y >= box.size.x;
  // With no extra size, the handle's length comes from its anchors alone: a size of 0.2 on a bar
  // 200 long makes it 40.
  GameObject& handle = CreateUi(o, "Handle", UiBox::Fill());
  bar.targetGraphic = &AddImage(handle, look.handle, Color(0.8f, 0.66f, 0.4f));
  bar.handleRect = handle.GetComponent<RectTransform>();
  // Needs track.vertical and handleRect set first, as they decide which anchors are written.
  bar.UpdateVisuals();
  return bar;
}

}  // namespace Engine
