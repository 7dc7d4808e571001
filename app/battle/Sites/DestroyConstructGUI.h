#pragma once

#include <functional>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/sim/EntityHandle.h"

// The demolition panel: a button over the own construction a tap selected (the panel is the
// button: shown and hidden with it); pressed, it starts the demolition (a bar, then the command).
class DestroyConstructGUI : public Engine::Component {
 public:
  static constexpr float Lift = 96;  // canvas units above the construction

  Engine::Ref<Engine::RectTransform> cacheTransform;
  Engine::Ref<Engine::Button> myButton;
  Engine::Vector3 Constructpos;
  bool isActive = false;
  Sim::EntityHandle ConstructorEntity;
  Engine::Ref<Engine::Camera> camera;
  // The player control's demolition (a bar of the construction's TimeDestroy, then the command).
  std::function<void(Sim::EntityHandle, Engine::Vector3)> OnDestroyConstructCommand;

  static DestroyConstructGUI& Create(Engine::GameObject& canvas);
  void OnClickOnConstruct(Engine::Vector3 ConstructPos, Sim::EntityHandle entity);
  void OnDeSelect();
  void OnStartDestroy();
  void DoLateUpdate();
};
