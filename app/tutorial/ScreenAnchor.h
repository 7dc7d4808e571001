#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/framework/TutorialBattle.h"
#include "platform/engine/ui/Canvas.h"

// Keeps an element of a tutorial's canvas (a hand, an arrow, a ring, a spotlight) on a world
// point as the camera moves, on a fixed screen point or on a point asked for every frame; a
// pointer bobs away from its tip and back, as a tapping finger does, on real time.
class ScreenAnchor : public Engine::Component {
 public:
  TutorialBattle* Battle = nullptr;
  std::optional<Engine::Vector3> World;
  std::optional<Engine::Vector2> Screen;  // pixels
  // A screen point asked for every frame (a HUD button); false: the element is not placed.
  std::function<bool(Engine::Vector2&)> Source;
  Engine::Vector2 Offset;  // canvas units
  Engine::Vector2 Bob;     // canvas units of the bob's far end, none when zero

  // A picture whose tip (a fraction of its size) is the anchored point; hidden until shown.
  static ScreenAnchor& Create(Engine::GameObject& parent, const std::string& name, const std::string& picture,
                              Engine::Vector2 size, Engine::Vector2 tip, Engine::Vector2 bob);

  void Follow(Engine::Vector3 world) {
    World = world;
    Screen.reset();
    Place();
  }
  void Pin(Engine::Vector2 screen) {
    Screen = screen;
    World.reset();
    Place();
  }
  void ShowAt(Engine::Vector2 screen);
  void Hide();
  bool Shown() const;
  void Place();

 protected:
  void OnLateUpdate() override { Place(); }

 private:
  std::optional<Engine::Vector2> home_;
};

// The anchored position that puts an element's pivot on a screen point (pixels, y up).
Engine::Vector2 AnchoredPointOf(const Engine::RectTransform& element, Engine::Vector2 screen);
