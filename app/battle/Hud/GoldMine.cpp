#include "app/battle/Hud/GoldMine.h"

#include "app/battle/GameFrontController.h"
#include "app/battle/Hud/GlobalInfoGUI.h"
#include "platform/engine/Time.h"
#include "platform/sim/SimulationRunner.h"
#include "simulation/schema/Events.h"

void GoldMine::Listen(Sim::SimulationRunner& runner) {
  runner_ = &runner;
  runner.Events().Subscribe<Sim::EventOnTriggerGold>(this,
                                                     [this](const Sim::EventOnTriggerGold& e) { ConsumeEvent(e); });
}

void GoldMine::OnDestroy() {
  GameFrontController* scene = GameFrontController::Instance();
  if (runner_ && scene && scene->Runner() == runner_) runner_->Events().UnsubscribeAll(this);
}

void GoldMine::ConsumeEvent(const Sim::EventOnTriggerGold& e) {
  const double now = Engine::Time::UnscaledElapsed();
  if (TimeToHide > 0) {
    TimeToHide -= static_cast<float>(now - curTime);
    if (TimeToHide <= 0 && globalInfo) globalInfo->HideUpkeep();
  }
  curTime = now;
  if (GameFrontController::InstanceExists()) GameFrontController::Instance()->Golddigamount += e.Total;
  // The production that changes the colour still shows in the previous one.
  if (FloatProduction) FloatProduction(e.Total, ColorGold);
  if (e.Color == curColorTrigger || !globalInfo) return;
  curColorTrigger = e.Color;
  globalInfo->SetupUpkeep(e.Color, false);
  ColorGold = globalInfo->GainColour();
  TimeToHide = 5;
}
