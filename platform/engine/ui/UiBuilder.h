#pragma once

#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

namespace Engine {

// Shortcuts for laying out interface trees in code.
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

}  // namespace Engine
