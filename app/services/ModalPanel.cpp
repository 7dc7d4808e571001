/*
 * Builds a framed panel in code, with a title ribbon, text lines and buttons. Create makes a
 * canvas of its own with a dimmed background, while Frame puts the same panel inside an existing
 * object; lines and buttons are then added to the result.
 */
#include "app/services/ModalPanel.h"

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {
constexpr int kSortingOrder = 5000;  // above every popup

}  // namespace

ModalPanel ModalPanel::Create(const std::string& name, const std::string& title, Vector2 size) {
  GameObject& root = World::Current().CreateObject(name);
  // A scene change does not remove the panel, so its owner has to call Close.
  World::Current().KeepAcrossScenes(root);
  // At 1280x720 one canvas unit is one pixel, so the framed pictures keep whole-pixel edges.
  CreateCanvas(root, {1280, 720}, 0.5f, kSortingOrder);
  GameObject& dim = CreateUi(root, "Dim", UiBox::Fill());
  AddImage(dim, nullptr, Color(0.02f, 0.03f, 0.08f, 0.78f));  // also catches touches meant for the game
  return Frame(root, title, size);
}

ModalPanel ModalPanel::Frame(GameObject& parent, const std::string& title, Vector2 size) {
  GameObject& panel = CreateUi(parent, "Panel", UiBox::At({0.5f, 0.5f}, size));
  AddImage(panel, LayoutSprite("art/ui/panel.png"));
  // The title on a ribbon across the panel's top edge.
  GameObject& ribbon = CreateUi(panel, "Title", UiBox::At({0.5f, 1}, {480, 92}, {0, -4}));
  AddImage(ribbon, LayoutSprite("art/ui/ribbon.png"));
  GameObject& titleText = CreateUi(ribbon, "Text", UiBox::At({0.5f, 0.5f}, {360, 60}, {0, 8}));
  AddText(titleText, title, 36, Color(1.0f, 0.95f, 0.82f)).bold = true;
  // The parent becomes the root, so Close destroys the object passed to Frame and not just the
  // panel inside it.
  return {&parent, &panel, size};
}

Text& ModalPanel::AddLine(const std::string& text, float y, float fontSize, Color color) {
  // Leaves 40 units free on each side. The height grows with the font, 78 units at size 30, to
  // give wrapped text room.
  GameObject& line = CreateUi(*panel, "Line", UiBox::At({0.5f, 0.5f}, {size.x - 80, fontSize * 2.6f}, {0, y}));
  auto& t = AddText(line, text, fontSize, color);
  t.wrap = true;
  return t;
}

void ModalPanel::AddButton(const std::string& label, const char* look, Vector2 position,
                           std::function<void()> onClick) {
  GameObject& object =
      CreateUi(*panel, label, UiBox::At({0.5f, 0.5f}, {label.size() > 8 ? 300.f : 256.f, 76}, position));
  auto& image = AddImage(object, LayoutSprite(look));
  auto& button = object.AddComponent<Button>();
  button.targetGraphic = &image;
  button.onClick.push_back(std::move(onClick));
  GameObject& text = CreateUi(object, "Label", UiBox::Fill());
  AddText(text, label, 27, Color::White()).bold = true;
}

void ModalPanel::Close() const { World::Current().Destroy(*root); }
