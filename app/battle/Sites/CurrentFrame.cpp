#include "app/battle/Sites/CurrentFrame.h"

#include "app/battle/GameFrontController.h"

Sim::Frame* CurrentFrame() {
  if (!GameFrontController::InstanceExists()) return nullptr;
  Engine::EntityViews* views = GameFrontController::Instance()->Views.Get();
  return views ? views->Updater().Cur_F : nullptr;
}
