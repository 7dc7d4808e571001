#pragma once

#include <functional>
#include <vector>

#include "app/framework/ResourceManagement/AssetAddress.h"
#include "platform/engine/Assets.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tasks/Task.h"

// The loading view: fades in, counts its progress to 100 (never faster than
// one a frame), and fades out when the loading scene says so; then the hide
// callbacks run once.
class LoadingObject : public Engine::Component {
 public:
  Engine::CanvasGroup* canvasGroup = nullptr;
  Engine::Text* txtProgress = nullptr;
  Engine::Text* TipTxt = nullptr;
  std::vector<AssetAddress> BGs;
  Engine::Image* LogoFill = nullptr;
  std::vector<std::string> tips;
  Engine::Image* BG = nullptr;
  Engine::GameObject* LoadingBg = nullptr;
  float fadeTime = 0.5f;
  float speedUp = 10;
  Engine::GameObject* BGObj = nullptr;
  // A callback may name its owner (a life token): when the owner has died
  // by the time the view hides, the callback is dropped instead of run.
  struct HideCallback {
    std::function<void()> run;
    std::weak_ptr<const void> owner;
    bool hasOwner = false;
  };
  std::vector<HideCallback> OnHideBG;
  float time = 0;
  bool DoneFadeIn = false;
  bool DoneProcess = false;
  bool Fading = true;
  bool IsFadingIn = true;
  int MaxProgress = 0;
  int CurrProgress = 0;
  Engine::LoadHandle Handle;

  Tasks::Task<> OnShowLoading();
  void OnShow(bool isShow);
  void OnHideLoading();
  void UpdateProgessMax(int _MaxProgress);
  void OnCompleteShow();
  void OnCompleteHide();
  void ActiveLoadingBg(bool active);

 protected:
  void OnLateUpdate() override;
};
