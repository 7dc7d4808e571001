#pragma once

#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"

// The layouts of the menu's parts, built in code (the fields each behaviour reads are wired
// here). At 1280x720 one canvas unit is one pixel.
inline constexpr const char* kMainMenuPopupAddress = "popups/MainMenu";
inline constexpr const char* kMapModePopupAddress = "popups/MapMode";

void BuildMainMenuPopup(Engine::GameObject& root);
void BuildMapModePopup(Engine::GameObject& root);
// The top resource bar under the menu canvas, wired into the menu root.
class MainTabManager;
void BuildTopBar(Engine::GameObject& canvas, MainTabManager& tabs);

// A full screen's root: filling its layer, faded through its canvas group, not closed by the
// back action (the menu root leads back from the map).
template <class P>
P& FullScreenRoot(Engine::GameObject& root) {
  root.AddComponent<Engine::RectTransform>().Stretch();
  auto& group = root.AddComponent<Engine::CanvasGroup>();
  auto& popup = root.AddComponent<P>();
  popup.parentCanvasGroup = &group;
  popup.isBackClose = false;
  return popup;
}
