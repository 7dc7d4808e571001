#pragma once

#include <functional>
#include <string>

#include "platform/engine/World.h"
#include "platform/engine/ui/Graphic.h"

// The small canvases of the local services (ad break, store confirmation): a
// dimmed screen with one framed panel above everything else.
struct ModalPanel {
  Engine::GameObject* root = nullptr;
  Engine::GameObject* panel = nullptr;
  Engine::Vector2 size;

  static ModalPanel Create(const std::string& name, const std::string& title, Engine::Vector2 size);
  // Only the framed panel and its title, inside parent (a popup's own root).
  static ModalPanel Frame(Engine::GameObject& parent, const std::string& title, Engine::Vector2 size);
  // A line of text at a height from the panel's centre.
  Engine::Text& AddLine(const std::string& text, float y, float fontSize, Engine::Color color);
  // A labelled button in a look ("art/ui/button-green.png") at a position from the panel's centre.
  void AddButton(const std::string& label, const char* look, Engine::Vector2 position, std::function<void()> onClick);
  void Close() const;
};
