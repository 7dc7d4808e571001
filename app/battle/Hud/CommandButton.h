#pragma once

#include <vector>

#include "app/battle/Hud/HudArt.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "simulation/schema/Enums.h"

// One army-order button of the HUD (attack, back to the constructions, defend). Its release gives
// the order; the pressed button then shows its highlighted look for a while and the others their
// normal one. The highlight runs on the battle's scaled time, so a pause holds it.
class CommandButton : public Engine::Component {
 public:
  HudArt::OrderLook Look;
  Engine::Image* ImageIcon = nullptr;
  Engine::Button* myButton = nullptr;
  Sim::SuperCommandType CommandType = Sim::SuperCommandType::Attack;
  float timeToReset = 5;
  // Every order button of the HUD, this one included (the highlight is exclusive).
  const std::vector<CommandButton*>* Commands = nullptr;

  void DoUpdate();
  void OnButtonRelease();
  void ActiveButton(bool isActive);
  bool IsHighlighted() const { return tempTime > 0; }

 protected:
  void OnFirstFrame() override;

 private:
  float tempTime = 0;
};
