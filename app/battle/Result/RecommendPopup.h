#pragma once

#include "app/framework/Popup/PopupBase.h"

// After a defeat's forced ad: to the troop screen, to the shop's skill packs, or back to the
// defeat, whose buttons then come back (also when it is closed by the back action).
class RecommendPopup : public ScalePopup {
 public:
  void ClosePopup() override;
  void CloseToShowDefeat() { ClosePopup(); }
  void CloseToGoToTroop();
  void CloseToGoToSkill();
};
