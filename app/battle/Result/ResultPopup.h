#pragma once

#include <vector>

#include "app/battle/Audio/AudioTypes.h"
#include "app/battle/Result/ResultRewards.h"
#include "app/framework/Ads/AdFlows.h"
#include "app/framework/Popup/PopupBase.h"
#include "platform/engine/ui/Graphic.h"

// Each stripe starts at the centre and reaches `extra` beyond half the content's width.
void LayoutStripes(const Engine::RectTransform* contain, const std::vector<Engine::RectTransform*>& stripes,
                   float extra);
// The title springs in from small (once the buttons have faded out).
void PunchIn(Engine::GameObject& title, const void* tweenTarget);

// What the victory and the defeat popups share: buttons that fade out as the popup opens and
// come back after the forced ad, a title that punches in, background stripes sized by the
// content, the forced ad after a delay, and the rewarded video that doubles the coins once.
class ResultPopup : public PopupBase {
 public:
  Engine::GameObject* anim = nullptr;  // the title, switched on once the buttons have faded out
  Engine::RectTransform* Contain = nullptr;
  std::vector<Engine::RectTransform*> Bg;
  std::vector<Engine::GameObject*> Fx;  // shown when the reward is doubled
  Engine::GameObject* UIADs = nullptr;
  Engine::GameObject* UIHome = nullptr;
  Engine::CanvasGroup* BtnContain = nullptr;
  Engine::Button* WatchAdsBtn = nullptr;
  Engine::Text* CoinTxt = nullptr;
  float timeFade = 0.35f;   // buttons back in after the forced ad
  float timeDelay = 1.6f;   // opening to the forced ad, counted down in place
  float timeFade1 = 0.05f;  // buttons out at opening
  float Timefloat = 0.8f;   // the doubled count-up
  bool IsDoneWatchAds = false;
  int Coin = 0;

  // The forced ad once the delay has run out (real time: a pause does not hold it).
  void DoUpdate() override;
  // The doubling button: asks for the rewarded video; its reward doubles once.
  void AskDoubling();
  // The video's reward: doubles the coins (and the victory's gems) unless that was done.
  void WatchAds();
  void Home();
  void FadeButton();
  bool IsDoubled() const { return doubling_.Taken(); }

 protected:
  virtual AdScreen Screen() const = 0;
  virtual void OnForcedAdDone() = 0;
  virtual void Double() = 0;

  // The opening's first steps: the base opening, the buttons out, the title in, the clip.
  void OpenWith(UIAudioType sound);
  void LayoutStripes(float extra) { ::LayoutStripes(Contain, Bg, extra); }
  // The doubling button looks grey while no video is ready; it stays enabled either way.
  void TintWatchButton();
  void CountUp(Engine::Text* text, int from, int to);
  // The effects, the ad group gone and the way home shown.
  void ShowDoubled();
  // Stamina refilled by the clock, by the menu's rule.
  void InitStamina();

 private:
  RewardDoubling doubling_;
};
