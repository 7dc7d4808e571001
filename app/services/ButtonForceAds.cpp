/*
 * Starts a forced or rewarded ad through AdManager and reports the outcome by EventAds.
 */
#include "app/services/ButtonForceAds.h"

#include "app/services/AdManager.h"

void ButtonForceAds::Fire(bool adShown) {
  if (Gift == GiftAds::X2 && !adShown) return;
  if (EventAds) EventAds(adShown);
}

void ButtonForceAds::ShowForceAds() {
  if (!AdManager::InstanceExists()) return;
  AdManager::Instance()->ShowForceAd(Gift, Screen, Button, [this, life = LifeToken()](bool shown) {
    // The answer may come after this component is gone, so the token is tested before any member
    // is touched.
    if (!life.expired()) Fire(shown);
  });
}

void ButtonForceAds::ShowRewardAds() {
  if (!AdManager::InstanceExists()) return;
  AdManager::Instance()->ShowRewardedVideo(
      Gift, Screen, Button,
      [this, life = LifeToken()] {
        if (!life.expired()) Fire(true);
      },
      nullptr);
}
