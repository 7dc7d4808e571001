#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "simulation/schema/Enums.h"

namespace Sim {
class SimulationRunner;
struct EventOnTriggerGold;
}  // namespace Sim
class GlobalInfoGUI;

// Listens to the mine's production: adds it to the battle's gold dug, shows the upkeep banner when
// the production colour changes (more troops, less gold) and hides it at the first production
// that comes five seconds or more after the last change.
class GoldMine : public Engine::Component {
 public:
  GlobalInfoGUI* globalInfo = nullptr;
  // Shows a production as a number over the mine (the floating texts' function); none: no number.
  std::function<void(int gold, Engine::Color colour)> FloatProduction;
  Engine::Color ColorGold{1, 0.85f, 0.3f};

  void Listen(Sim::SimulationRunner& runner);
  void ConsumeEvent(const Sim::EventOnTriggerGold& e);

 protected:
  void OnDestroy() override;

 private:
  Sim::SimulationRunner* runner_ = nullptr;
  Sim::ColorGoldTrigger curColorTrigger = Sim::ColorGoldTrigger::GREEN;
  float TimeToHide = 3;
  double curTime = 0;
};
