#pragma once

#include <functional>
#include <vector>

#include "app/framework/Singleton.h"
#include "platform/engine/SceneObject.h"

class UtilButton;
class UltiGUIDetect;

// The player-skill buttons: one per skill taken into the battle that still has charges (a slot
// stays empty for a skill without), the aim marker of the drag skills and the overlays a cast
// skill shows while it runs.
class UltiGUIController : public Singleton<UltiGUIController> {
 public:
  static constexpr float kButtonSpacing = 106;

  std::vector<Engine::GameObject*> FxSkill;  // by a skill's IndexUIFxSkill
  Engine::GameObject* Buttons = nullptr;     // where the buttons stand
  UltiGUIDetect* UltiGUI = nullptr;
  std::vector<UtilButton*> UltiButtons;  // by slot; null for a skill without charges
  // Switches the camera's dragging on and off while a drag skill is aimed.
  std::function<void(bool)> SetCameraDrag;

 protected:
  void OnFirstFrame() override;
};
