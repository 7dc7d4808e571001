/*
 * Creates the notices' texts and pictures, each on a new child of the given parent. The returned
 * reference lets the caller fill or recolour it later.
 */
#include "app/battle/Toasts/NoticeStyle.h"

#include "app/framework/ResourceManagement/LayoutAssets.h"

namespace NoticeStyle {

Engine::Text& OutlinedText(Engine::GameObject& parent, const std::string& name, const Engine::UiBox& box,
                           const std::string& text, float fontSize, Engine::Color color) {
  Engine::GameObject& object = Engine::CreateUi(parent, name, box);
  Engine::Text& t = Engine::AddText(object, text, fontSize, color);
  t.bold = true;
  // Larger letters get a thicker outline: size 28 gets 2 and size 32 gets 3, while exactly 30
  // still gets 2.
  t.SetOutline(kOutline, fontSize > 30 ? 3.f : 2.f);
  t.SetShadow(Engine::Color(0, 0, 0, 0.45f), {2, -2});
  return t;
}

Engine::Image& Picture(Engine::GameObject& parent, const std::string& name, const Engine::UiBox& box,
                       const char* sprite, Engine::Color color) {
  Engine::GameObject& object = Engine::CreateUi(parent, name, box);
  Engine::Image& image = Engine::AddImage(object, sprite ? LayoutSprite(sprite) : nullptr, color);
  image.raycastTarget = false;
  return image;
}

}  // namespace NoticeStyle
