#pragma once

#include <vector>

#include "app/framework/Popup/PopupBase.h"
#include "platform/engine/ui/Graphic.h"

// The scripted first battle's victory: an object of the tutorial scene that its last step
// switches on (not opened by a popup manager), granting a fixed purse on its first frame and
// moving the campaign on - never to a level past the table's last. No ad, no doubling.
class VictoryPopupTutorial : public PopupBase {
 public:
  Engine::GameObject* anim = nullptr;
  Engine::CanvasGroup* BtnContain = nullptr;
  Engine::RectTransform* Contain = nullptr;
  std::vector<Engine::RectTransform*> Bg;
  Engine::Text* CoinTxt = nullptr;
  float timeFade = 0.3f;

  void Home();

 protected:
  void OnCreate() override {}  // shown as it is switched on
  void OnFirstFrame() override;
};
