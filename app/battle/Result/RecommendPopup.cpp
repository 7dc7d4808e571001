/*
 * Leads on from a defeat: closing hands the buttons back to the defeat popup, while the two
 * shortcuts signal the way home with a flag saying where to go next.
 */
#include "app/battle/Result/RecommendPopup.h"

#include "app/battle/Result/DefeatPopup.h"
#include "app/framework/EventID.h"
#include "app/framework/GameManager.h"
#include "app/framework/Observer.h"
#include "app/framework/Popup/PopupIngameManager.h"

void RecommendPopup::ClosePopup() {
  if (!IsOpen()) return;
  ScalePopup::ClosePopup();
  if (!PopupIngameManager::InstanceExists()) return;
  if (DefeatPopup* defeat = PopupIngameManager::Instance()->GetPUTop<DefeatPopup>()) defeat->FadeButton();
}

void RecommendPopup::CloseToGoToTroop() {
  if (!GameManager::InstanceExists()) return;
  // Set before the signal, so a listener that runs inside the call already finds it.
  GameManager::Instance()->IsAutoGoToTroop = true;
  Observer::CallSignalsWithoutParam(EventID::BACKHOME);
}

void RecommendPopup::CloseToGoToSkill() {
  if (!GameManager::InstanceExists()) return;
  GameManager::Instance()->IsAutoGoToSkill = true;
  Observer::CallSignalsWithoutParam(EventID::BACKHOME);
}
