/*
 * Runs the course shared by the battle's result popups. OpenWith fades the buttons out and then
 * punches the title in; DoUpdate counts down to the forced ad, after which the subclass decides
 * when FadeButton brings the buttons back. The doubling runs beside this: AskDoubling requests a
 * video, WatchAds passes its reward through doubling_ and the subclass's Double pays. The tweens
 * and the countdown use unscaled time, so a time scale of zero does not stop them.
 */
#include "app/battle/Result/ResultPopup.h"

#include "app/battle/BattlePopups.h"
#include "app/framework/DataStore/StaminaRefill.h"
#include "app/framework/EventID.h"
#include "app/framework/FrontUtils.h"
#include "app/framework/Observer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/Button.h"
#include "platform/tween/Tween.h"

using namespace Engine;

void LayoutStripes(const RectTransform* contain, const std::vector<RectTransform*>& stripes, float extra) {
  if (!contain) return;
  for (RectTransform* stripe : stripes) {
    stripe->SetAnchoredPosition({0, stripe->AnchoredPosition().y});
    stripe->sizeDelta = {extra + contain->sizeDelta.x / 2, stripe->sizeDelta.y};
  }
}

void PunchIn(GameObject& title, const void* tweenTarget) {
  title.SetActive(true);
  Transform& t = title.GetTransform();
  t.localScale = Vector3::One() * 0.4f;
  DoScale(t, Vector3::One(), 0.45f).SetEase(Tween::Ease::OutBack).SetUnscaled().SetTarget(tweenTarget);
}

void ResultPopup::OpenWith(UIAudioType sound) {
  PopupBase::ShowPopup();
  if (anim) anim->SetActive(false);
  if (BtnContain) {
    // Blocked at once, not after the fade, and FadeButton unblocks only when its own fade is
    // complete, so a half-visible button takes no press.
    BtnContain->blocksRaycasts = false;
    DoFade(*BtnContain, 0, timeFade1).SetUnscaled().SetTarget(this).OnComplete([this] {
      if (anim) PunchIn(*anim, this);
    });
  }
  PlayUiSound(sound);
}

void ResultPopup::TintWatchButton() {
  if (!WatchAdsBtn || !WatchAdsBtn->targetGraphic) return;
  WatchAdsBtn->targetGraphic->grey = !RewardedAdReady();
}

void ResultPopup::DoUpdate() {
  if (IsDoneWatchAds) return;
  timeDelay -= Time::UnscaledDeltaTime();
  if (timeDelay > 0) return;
  // Set before the ad is requested, so later frames do not request another.
  IsDoneWatchAds = true;
  // The ad may end after the popup is gone, so the callback holds a Ref and checks it instead of
  // capturing this.
  Ref<ResultPopup> self(this);
  ShowForcedAd(Screen(), [self] {
    if (self.Exists() && self->IsOpen()) self->OnForcedAdDone();
  });
}

void ResultPopup::AskDoubling() {
  if (IsDoubled()) return;
  Ref<ResultPopup> self(this);
  ShowRewardedAd(Screen(), [self] {
    if (self.Exists()) self->WatchAds();
  });
}

void ResultPopup::WatchAds() {
  // Asked again here because a second video may have been requested before the first reward came.
  if (doubling_.Take()) Double();
}

void ResultPopup::ShowDoubled() {
  for (GameObject* fx : Fx) fx->SetActive(true);
  if (UIADs) UIADs->SetActive(false);
  if (UIHome) UIHome->SetActive(true);
}

void ResultPopup::CountUp(Text* text, int from, int to) {
  if (!text) return;
  Ref<Text> shown(text);
  // Shared by the getter and the setter, which outlive this function; the text is held as a Ref
  // for the same reason.
  auto value = std::make_shared<float>(static_cast<float>(from));
  Tween::To([value] { return *value; },
            [value, shown](float v) {
              *value = v;
              if (shown.Exists()) shown->text = FrontUtils::IntToString(static_cast<int>(v));
            },
            static_cast<float>(to), Timefloat)
      .SetUnscaled()
      .SetTarget(this);
}

void ResultPopup::Home() { Observer::CallSignalsWithoutParam(EventID::BACKHOME); }

void ResultPopup::FadeButton() {
  if (!BtnContain) return;
  DoFade(*BtnContain, 1, timeFade).SetUnscaled().SetTarget(this).OnComplete([this] {
    if (BtnContain) BtnContain->blocksRaycasts = true;
  });
}

void ResultPopup::InitStamina() { StaminaRefill::CatchUp(); }
