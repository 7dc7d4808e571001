#include "app/services/ModalPanel.h"

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {
constexpr int kSortingOrder = 5000;  // above every popup
const Color kInk(0.23f, 0.16f, 0.08f);

// A framed picture that stretches without stretching its frame.
Image& AddFramed(GameObject& object, const char* address, float border) {
  auto sprite = LayoutSprite(address);
  auto& image = AddImage(object, sprite);
  if (sprite) {
    for (float& b : sprite->border) b = b > 0 ? b : border;
    image.type = Image::Type::Sliced;
  }
  return image;
}
}  // namespace

ModalPanel ModalPanel::Create(const std::string& name, const std::string& title, Vector2 size) {
  GameObject& root = World::Current().CreateObject(name);
  World::Current().KeepAcrossScenes(root);
  CreateCanvas(root, {1920, 1080}, 0.5f, kSortingOrder);
  GameObject& dim = CreateUi(root, "Dim", UiBox::Fill());
  AddImage(dim, nullptr, Color(0.02f, 0.03f, 0.08f, 0.78f));  // also catches touches meant for the game
  GameObject& panel = CreateUi(root, "Panel", UiBox::At({0.5f, 0.5f}, size));
  AddFramed(panel, "art/ui/panel.png", 28);
  ModalPanel modal{&root, &panel, size};
  modal.AddLine(title, size.y / 2 - 80, 64, kInk).bold = true;
  return modal;
}

Text& ModalPanel::AddLine(const std::string& text, float y, float fontSize, Color color) {
  GameObject& line = CreateUi(*panel, "Line", UiBox::At({0.5f, 0.5f}, {size.x - 120, fontSize * 2.6f}, {0, y}));
  auto& t = AddText(line, text, fontSize, color);
  t.wrap = true;
  return t;
}

void ModalPanel::AddButton(const std::string& label, Vector2 position, std::function<void()> onClick) {
  GameObject& object = CreateUi(*panel, label, UiBox::At({0.5f, 0.5f}, {340, 110}, position));
  auto& image = AddFramed(object, "art/ui/button.png", 22);
  auto& button = object.AddComponent<Button>();
  button.targetGraphic = &image;
  button.onClick.push_back(std::move(onClick));
  GameObject& text = CreateUi(object, "Label", UiBox::Fill());
  AddText(text, label, 44, Color(1.0f, 0.9f, 0.6f)).bold = true;
}

void ModalPanel::Close() const { World::Current().Destroy(*root); }
