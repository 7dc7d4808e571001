#pragma once

#include "app/framework/Popup/PopupBase.h"

// Asks the player to update a build that is too old; its one button opens the game's store page.
class ForceUpdatePopup : public ScalePopup {
 public:
  static void GoToStore();
};
