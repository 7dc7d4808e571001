#pragma once

#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

namespace Engine {

class Slider;
class Toggle;
class Scrollbar;

// Shortcuts for laying out interface trees in code. Screens are built in
// code, not read from layout files: each screen's behaviour holds typed
// references to its parts (the fields its controller reads), the layout
// groups keep the placement short, and the --ui-dump of a running scene
// shows the result; a file format would have to name every component type
// and field and still need this code to wire the behaviour.
struct UiBox {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 size{100, 100};
  Vector2 position{0, 0};
  Vector2 pivot{0.5f, 0.5f};

  static UiBox Fill() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}; }
  static UiBox At(Vector2 anchor, Vector2 size, Vector2 position = {}) {
    return {anchor, anchor, size, position, {0.5f, 0.5f}};
  }
};

// A canvas root scaled to a reference resolution.
GameObject& CreateCanvas(GameObject& root, Vector2 referenceResolution, float match, int sortingOrder);
// A child element with a RectTransform placed by the box.
GameObject& CreateUi(GameObject& parent, std::string name, const UiBox& box);
Image& AddImage(GameObject& object, std::shared_ptr<Sprite> sprite, Color color = Color::White());
Text& AddText(GameObject& object, std::string text, float fontSize, Color color = Color::White(),
              TextAnchor alignment = TextAnchor::MiddleCenter);

// The pictures of a control; any may be empty (a plain colour is drawn instead).
struct ControlLook {
  std::shared_ptr<Sprite> track, fill, handle;
  Vector2 handleSize{40, 40};
};

// A slider over the box: its track, a fill from the start and a handle, 0..1.
Slider& CreateSlider(GameObject& parent, std::string name, const UiBox& box, const ControlLook& look);
// A toggle: its off look (track) and on look (fill) swap; the handle picture, when given, is a checkmark.
Toggle& CreateToggle(GameObject& parent, std::string name, const UiBox& box, const ControlLook& look);
// A scroll bar: its track and a handle (vertical unless the box is wider than tall).
Scrollbar& CreateScrollbar(GameObject& parent, std::string name, const UiBox& box, const ControlLook& look);

}  // namespace Engine
