#pragma once
// Where the screen shows what the bot wants to press: the controls by their component, the
// ground by its point. Screen points, y up, as the engine's input takes them.
#include <functional>
#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/headless/UiElements.h"
#include "platform/sim/FixedVector.h"

namespace ScreenBotPoints {

// The centre of the shown, pressable button of a T (a component whose `myButton` is the button)
// for which `wanted` holds.
template <class T>
std::optional<Engine::Vector2> ButtonOf(const std::function<bool(const T&)>& wanted) {
  for (const Engine::UiElement& e : Engine::ShownElements()) {
    if (!e.interactable || !e.enabled) continue;
    for (Engine::Transform* t = &e.object->GetTransform(); t; t = t->Parent()) {
      const T* control = t->Object().template GetComponent<T>();
      if (control && control->myButton && &control->myButton->Object() == e.object && wanted(*control))
        return e.rect.Center();
    }
  }
  return std::nullopt;
}

// Where a ground point falls on the screen's plane, on the screen or beyond its edges; nothing
// behind the camera.
std::optional<Engine::Vector2> GroundPoint(Sim::FixedVector3 ground);
std::optional<Engine::Vector2> WorldPoint(Engine::Vector3 world);
bool OnScreen(Engine::Vector2 point);

}  // namespace ScreenBotPoints
