#pragma once

#include <vector>

#include "platform/engine/SceneObject.h"

namespace Sim {
class Frame;
}
class JoyTroopButtonManager;

// The HUD's row of troop buttons: gives each own construction a button (the first free one; the
// rest close up when one is lost, their queues going with them), keeps the buttons in use
// centred over the bottom edge and updates them.
class TroopButtonRow : public Engine::Component {
 public:
  std::vector<JoyTroopButtonManager*> Buttons;  // in display order
  Engine::GameObject* Population = nullptr;     // the row's backing, shown while any button serves
  float Spacing = 118;                          // between the buttons' centres

  void DoUpdate(const Sim::Frame& frame, int gold);

 private:
  void Assign(const Sim::Frame& frame);
  void Arrange();
};
