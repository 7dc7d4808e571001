#pragma once

#include <functional>

#include "app/services/AdKinds.h"
#include "platform/engine/SceneObject.h"

// A button's ad: starts a show flow with its kinds and fires EventAds once
// the ad did its job. A gift (X2) is only ever fired after an ad ran.
class ButtonForceAds : public Engine::Component {
 public:
  GiftAds Gift = GiftAds::NONE;
  ScreenAds Screen = ScreenAds::Victory;
  ButtonAds Button = ButtonAds::AUTOFORCE;
  // adShown: whether an ad ran.
  std::function<void(bool adShown)> EventAds;

  void ShowForceAds();
  void ShowRewardAds();

 private:
  void Fire(bool adShown);
};
