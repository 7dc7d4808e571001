#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

namespace Engine {

// One element of the interface as a player sees it: shown (active, not faded
// out, some of it on screen and inside its masks), with its own text.
struct UiElement {
  GameObject* object = nullptr;
  std::string path;  // names from the root, e.g. "Canvas/MainMenu/PlayButton"
  std::string text;  // its own text as shown (colour tags read); empty without one
  Rect rect;         // screen pixels, y up
  // A tap on it is handled (a button, a scroll view, ...): a pointer handler
  // that is enabled, not under a canvas group that lets touches through.
  bool interactable = false;
  // Not disabled: its control's (button, toggle, slider, ...) interactable switch, or of the
  // control it lies in, and the canvas groups above.
  bool enabled = true;
};

// The shown elements of every canvas, in drawing order (the topmost last).
std::vector<UiElement> ShownElements();

// Whether some shown element's text is exactly `text`.
bool IsTextShown(const std::vector<UiElement>& elements, const std::string& text);

// The element a player would tap to press `text`: the topmost interactable,
// enabled element that shows the text itself or inside it, and that a tap at
// its centre reaches. Answers false with the reason when there is none.
bool FindTapTarget(const std::vector<UiElement>& elements, const std::string& text, UiElement& target,
                   std::string& reason);

}  // namespace Engine
