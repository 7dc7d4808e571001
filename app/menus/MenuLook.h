#pragma once

#include <functional>
#include <string>

#include "app/framework/HighLightMarkType.h"
#include "app/framework/ResourceManagement/AssetAddress.h"
#include "app/menus/EffectClickButton.h"
#include "platform/engine/ui/UiBuilder.h"

// The menus' building blocks, one look for every screen: outlined labels, pictures and
// buttons with press feedback.
namespace MenuLook {

inline const Engine::Color kInk(0.98f, 0.95f, 0.88f);
inline const Engine::Color kGold(1.0f, 0.84f, 0.36f);
inline const Engine::Color kOutline(0.10f, 0.07f, 0.05f);

Engine::Text& Label(Engine::GameObject& parent, std::string name, const Engine::UiBox& box, std::string text,
                    float size, Engine::Color colour = kInk,
                    Engine::TextAnchor anchor = Engine::TextAnchor::MiddleCenter);
// A picture over the box (sliced when the picture says so).
Engine::Image& Picture(Engine::GameObject& parent, std::string name, const Engine::UiBox& box,
                       const AssetAddress& picture);
// Shows a table's picture on the image; none (nullptr) hides the image rather than draw a blank.
void ShowPicture(Engine::Image& image, const std::string* address);
// A pressable picture with a centred label (empty: none).
EffectClickButton& Button(Engine::GameObject& parent, std::string name, const Engine::UiBox& box,
                          const AssetAddress& look, const std::string& label, std::function<void()> onClick,
                          float fontSize = 30);
// Marks a button for the menu tutorials: a step may wait for it, and the spotlight frames it
// with `margin` canvas units round it, closing in from twice as far.
void MarkForTutorial(EffectClickButton& button, HighLightMarkType kind, float margin = 24);

}  // namespace MenuLook
