#pragma once

#include <functional>
#include <string>

#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/UiBuilder.h"

// The pieces the game's popups are laid out from, one look for all: a framed slate panel
// with a title ribbon, picture buttons with an icon and a label, amounts behind an icon.
namespace PopupLayout {

inline const Engine::Color kInk(0.96f, 0.93f, 0.86f);
inline const Engine::Color kGoldInk(1.0f, 0.86f, 0.38f);

// A popup's root filling its layer, faded through its canvas group, dimming what is beneath.
template <class P>
P& Root(Engine::GameObject& root) {
  auto& rt = root.AddComponent<Engine::RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  auto& group = root.AddComponent<Engine::CanvasGroup>();
  auto& popup = root.AddComponent<P>();
  popup.parentCanvasGroup = &group;
  popup.IsHaveBlackPanel = true;
  return popup;
}

// The framed panel, its title on a ribbon across the top edge.
Engine::GameObject& Panel(Engine::GameObject& parent, const std::string& title, Engine::Vector2 size,
                          Engine::Vector2 position = {});
// A line of text in the box.
Engine::Text& Label(Engine::GameObject& parent, const std::string& name, const std::string& text,
                    const Engine::UiBox& box, float fontSize, Engine::Color colour = kInk, bool bold = false);
// A button in a look ("art/ui/button-green.png") with its label, and an icon left of it when given.
Engine::Button& AddButton(Engine::GameObject& parent, const std::string& name, const std::string& label,
                          const char* look, const Engine::UiBox& box, std::function<void()> onClick,
                          const char* icon = nullptr);
// The round close button at a panel's top-right corner.
Engine::Button& AddClose(Engine::GameObject& panel, std::function<void()> onClick);
// An icon and an amount beside it, centred in the box; answers the amount's text.
Engine::Text& Amount(Engine::GameObject& parent, const std::string& name, const char* icon, const Engine::UiBox& box,
                     float fontSize);

}  // namespace PopupLayout
