#pragma once

#include "platform/engine/SceneObject.h"
#include "simulation/schema/Enums.h"

namespace Sim {
struct EventOnTriggerGold;
}
class GlobalInfoGUI;

// Follows the mine's production (the event bridge's gold hook): adds it to the battle's gold dug,
// floats it over the mine while the mine is on screen, shows the upkeep banner when the
// production colour changes (more troops, less gold) and hides it at the first production that
// comes five seconds or more after the last change.
class GoldMine : public Engine::Component {
 public:
  GlobalInfoGUI* globalInfo = nullptr;

  void ConsumeEvent(const Sim::EventOnTriggerGold& e);

 private:
  Sim::ColorGoldTrigger curColorTrigger = Sim::ColorGoldTrigger::GREEN;
  float TimeToHide = 3;
  double curTime = 0;
};
