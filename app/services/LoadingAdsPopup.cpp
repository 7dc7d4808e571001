/*
 * Restarts the popup's clock on each show and closes it when time runs out.
 */
#include "app/services/LoadingAdsPopup.h"

#include "platform/engine/Time.h"

void LoadingAdsPopup::ShowPopup() {
  PopupBase::ShowPopup();
  curTime = 0;
  ++shows_;
}

void LoadingAdsPopup::DoUpdate() {
  curTime += Engine::Time::DeltaTime();
  if (curTime >= maxTimeShowPopup) ClosePopup();
}
