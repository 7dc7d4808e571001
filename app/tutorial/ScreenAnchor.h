#pragma once

#include <functional>
#include <optional>

#include "app/framework/TutorialBattle.h"
#include "platform/engine/ui/Canvas.h"

// Keeps an element of the tutorial's overlay (anchored at the canvas's lower left) on a world
// point as the camera moves, or on a fixed screen point.
class ScreenAnchor : public Engine::Component {
 public:
  TutorialBattle* Battle = nullptr;
  std::optional<Engine::Vector3> World;
  std::optional<Engine::Vector2> Screen;  // pixels
  // A screen point asked for every frame (a HUD button); false: the element is not placed.
  std::function<bool(Engine::Vector2&)> Source;
  Engine::Vector2 Offset;  // canvas units
  float Bob = 0;           // canvas units of a tapping bob, none when 0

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
  void Place();

 protected:
  void OnLateUpdate() override { Place(); }

 private:
  std::optional<Engine::Vector2> home_;
};

// Canvas units (lower-left origin) of a screen point on the element's canvas.
Engine::Vector2 CanvasPointOf(const Engine::RectTransform& element, Engine::Vector2 screen);
