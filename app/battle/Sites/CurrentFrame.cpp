#include "app/battle/Sites/CurrentFrame.h"

#include "app/battle/GameFrontController.h"

Sim::Frame* CurrentFrame() {
  if (!GameFrontController::InstanceExists()) return nullptr;
  GameFrontController& controller = *GameFrontController::Instance();
  // A runner shut down (leaving the battle) has freed the frame the view updater still names.
  const Sim::SimulationRunner* runner = controller.Runner();
  if (!controller.Views || !runner || !runner->IsRunning()) return nullptr;
  return controller.Views->Updater().Cur_F;
}
