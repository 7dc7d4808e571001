/*
 * Drives the loading view from OnLateUpdate through fade-in, counting and fade-out. OnShowLoading
 * picks a tip and a background, starts the fade-in and waits for DoneFadeIn; the counter then
 * climbs towards MaxProgress, and DoneProcess marks that it reached 100. OnHideLoading starts the
 * fade-out, whose end releases the background and runs the hide callbacks. A frame that fades does
 * not count.
 */
#include "app/framework/LoadingObject.h"

#include <algorithm>
#include <cmath>

#include "app/framework/FrontUtils.h"
#include "platform/engine/Random.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"

namespace {

// The draw leaves the last entry out when there are several (kept as the game has always shown them).
int DrawIndex(std::size_t count) { return Engine::Random::Range(0, static_cast<int>(count) - 1); }

}  // namespace

Tasks::Task<> LoadingObject::OnShowLoading() {
  if (txtProgress) txtProgress->text = FrontUtils::IntToString(0);
  if (TipTxt && !tips.empty()) TipTxt->text = tips[static_cast<std::size_t>(DrawIndex(tips.size()))];
  if (!BGs.empty()) {
    Handle = Engine::Assets::LoadAsync(BGs[static_cast<std::size_t>(DrawIndex(BGs.size()))].address);
    // Finishes the load on the spot, so the background is in place before the fade-in starts.
    Engine::Assets::WaitForCompletion(Handle);
    if (BG) BG->sprite = Handle.ResultAs<Engine::Sprite>();
  }
  OnShow(true);
  co_await Tasks::WaitUntil([this] { return DoneFadeIn; });
}

void LoadingObject::OnShow(bool isShow) {
  IsFadingIn = isShow;
  if (isShow) {
    if (BG) BG->raycastTarget = true;
    DoneFadeIn = false;
    if (BGObj) BGObj->SetActive(true);
    if (LogoFill) LogoFill->fillAmount = 0;
    MaxProgress = CurrProgress = 0;
  }
  time = 0;
  Fading = true;
}

void LoadingObject::OnHideLoading() {
  IsFadingIn = false;
  // Counting is skipped while this is set, so it has to be cleared before the next showing.
  DoneProcess = false;
  Fading = true;
  time = 0;
}

void LoadingObject::UpdateProgessMax(int _MaxProgress) { MaxProgress = std::min(_MaxProgress, 100); }

void LoadingObject::OnCompleteShow() {
  Fading = false;
  DoneFadeIn = true;
}

void LoadingObject::OnCompleteHide() {
  DoneFadeIn = false;
  Fading = false;
  if (BG) {
    BG->sprite.reset();
    BG->raycastTarget = false;
  }
  Engine::Assets::Release(Handle);
  if (BGObj) BGObj->SetActive(false);
  if (OnHideBG.empty()) return;
  // The list is moved out first, so a callback that registers another one does not disturb this
  // loop; the new one waits for the next hide.
  auto callbacks = std::move(OnHideBG);
  OnHideBG.clear();
  for (auto& c : callbacks) {
    if (c.run && (!c.hasOwner || !c.owner.expired())) c.run();
  }
}

void LoadingObject::ActiveLoadingBg(bool active) {
  // The flag is inverted: true hides the indicator and false shows it.
  if (LoadingBg && LoadingBg->ActiveSelf() == active) LoadingBg->SetActive(!active);
}

void LoadingObject::OnLateUpdate() {
  if (Fading) {
    time += Engine::Time::DeltaTime();
    // A fadeTime of 0 completes the fade at once; with 0.5, 0.125 seconds give a quarter.
    const float t = fadeTime > 0 ? time / fadeTime : 1.0f;
    const float k = std::clamp(t, 0.0f, 1.0f);
    if (canvasGroup) canvasGroup->alpha = IsFadingIn ? k : 1 - k;
    if (t >= 1) {
      if (IsFadingIn) {
        OnCompleteShow();
      } else {
        OnCompleteHide();
      }
    }
    return;
  }
  if (CurrProgress < MaxProgress && !DoneProcess) {
    // More than 20 below the limit, slow frames catch up: at speedUp 10 a 0.1 second frame adds 1
    // here and 1 below, while a 1/60 second frame rounds to 0 here.
    if (CurrProgress + 20 < MaxProgress) {
      CurrProgress += static_cast<int>(std::nearbyint(speedUp * Engine::Time::DeltaTime()));  // halves to even
    }
    CurrProgress += 1;
    if (CurrProgress >= 100) {
      DoneProcess = true;
      CurrProgress = 100;
    }
    if (LogoFill) LogoFill->fillAmount = static_cast<float>(CurrProgress) / 100.0f;
    if (txtProgress) txtProgress->text = FrontUtils::IntToString(CurrProgress);
  }
}
