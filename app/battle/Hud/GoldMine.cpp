/*
 * Handles each gold production in a fixed order: the old banner's time runs down first, then the
 * gold is counted and floated, and last a changed colour raises a new banner.
 */
#include "app/battle/Hud/GoldMine.h"

#include "app/battle/FrontConstains.h"
#include "app/battle/GameFrontController.h"
#include "app/battle/Hud/GlobalInfoGUI.h"
#include "app/battle/Sites/ConstructionManager.h"
#include "app/battle/Toasts/FloatingTexts.h"
#include "platform/engine/Time.h"
#include "simulation/schema/Events.h"

void GoldMine::ConsumeEvent(const Sim::EventOnTriggerGold& e) {
  const double now = Engine::Time::UnscaledElapsed();
  if (TimeToHide > 0) {
    // Time passes only when gold arrives: with productions 2 s apart, 5 falls to 3, 1 and -1, so
    // the third hides the banner.
    TimeToHide -= static_cast<float>(now - curTime);
    if (TimeToHide <= 0 && globalInfo) globalInfo->HideUpkeep();
  }
  curTime = now;
  if (GameFrontController::InstanceExists()) GameFrontController::Instance()->Golddigamount += e.Total;
  if (ConstructionManager::InstanceExists()) {
    const Engine::Vector3 mine = ConstructionManager::Instance()->GetGoldMinePos();
    if (FrontConstains::CheckPosInScreen(mine)) FloatingTexts::GoldFromMine(mine, e.Total);
  }
  if (e.Color == curColorTrigger || !globalInfo) return;
  curColorTrigger = e.Color;
  globalInfo->SetupUpkeep(e.Color, false);
  TimeToHide = 5;
}
