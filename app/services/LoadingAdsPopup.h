#pragma once

#include "app/framework/Popup/PopupBase.h"

// The small "loading an ad" popup of the show flows; it closes itself after
// maxTimeShowPopup seconds so a flow that never answers cannot leave it up.
class LoadingAdsPopup : public PopupBase {
 public:
  float maxTimeShowPopup = 6;
  float curTime = 0;

  void ShowPopup() override;
  void DoUpdate() override;
  // Counts the shows: a pooled copy is reused, and a flow may close only the show it opened.
  unsigned ShowCount() const { return shows_; }

 private:
  unsigned shows_ = 0;
};
