#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Graphic.h"

// Dear ImGui over the game. The mouse (or a finger) is ImGui's mouse and key presses type
// into the focused field; one ImGui frame runs in each game frame's update, so drawing
// changes nothing, and the last one is drawn on the topmost canvas. The rectangle the widgets
// answer for takes the touches there, so the game beneath does not feel them.
class ImGuiLayer : public Engine::Component {
 public:
  // The widgets of this frame; answers the screen rectangle they cover (pixels, y down), or
  // none when nothing shows.
  std::function<std::optional<Engine::Rect>()> build;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Pointer(const Engine::Touch& touch, std::optional<bool> down);
  void Key(const std::string& name);

  class ImGuiSurface* surface_ = nullptr;
  std::vector<Engine::InputSubscription> subscriptions_;
  std::vector<int> keysDown_;  // pressed for this frame only
};
