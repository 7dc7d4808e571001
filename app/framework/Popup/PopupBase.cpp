/*
 * Implements showing and closing for pooled popups, instantly in the base class and animated in
 * ScalePopup. Both share BeginShow, and the animated close ends in the base close, which updates
 * the managers, runs the callbacks and returns the object to its pool. The open flag, set through
 * MarkOpened, decides whether a close has work to do, so a popup must be marked open before it can
 * be closed.
 */
#include "app/framework/Popup/PopupBase.h"

#include "app/framework/Popup/PopupIngameManager.h"
#include "app/framework/Popup/PopupManager.h"
#include "app/framework/Popup/PopupSound.h"
#include "platform/engine/Tweens.h"

// A fresh copy is invisible and lets clicks through until it is shown.
void PopupBase::OnCreate() {
  SetOpacity(0);
  if (parentCanvasGroup) parentCanvasGroup->blocksRaycasts = false;
}

void PopupBase::SetOpacity(float alpha) {
  if (parentCanvasGroup) parentCanvasGroup->alpha = alpha;
}

void PopupBase::Active() { SetOpacity(1); }
void PopupBase::DeActive() { SetOpacity(0); }

void PopupBase::BringToFront() { GetTransform().SetAsLastSibling(); }

void PopupBase::BeginShow() {
  if (PreviousPopup.Exists()) PreviousPopup->SetOpacity(0);
  PlayPopupSound(PopupSound::OpenPopup);
  BringToFront();
  if (IsHaveBlackPanel && PopupManager::InstanceExists()) PopupManager::Instance()->ShowBlackPanel();
}

void PopupBase::ShowPopup() {
  BeginShow();
  SetOpacity(1);
  if (parentCanvasGroup) {
    parentCanvasGroup->blocksRaycasts = true;
    parentCanvasGroup->interactable = true;
  }
  isNowActive = true;
}

void PopupBase::DoBeforeShowPopup(std::function<void()> Callback) {
  if (Callback) Callback();
}

void PopupBase::ClosePopup() {
  if (!open_) return;  // closed already (or never opened): nothing to undo
  // Cleared before anything else, so a callback that closes this popup again returns at the check
  // above.
  open_ = false;
  SetOpacity(0);
  if (parentCanvasGroup) {
    parentCanvasGroup->blocksRaycasts = false;
    parentCanvasGroup->interactable = false;
  }
  if (PreviousPopup.Exists()) PreviousPopup->SetOpacity(1);
  PreviousPopup = Engine::Ref<PopupBase>();
  PlayPopupSound(PopupSound::ClosePopup);
  // PopupIngameManager is told through a callback it adds to onCloseEvent instead.
  if (PopupManager::InstanceExists()) PopupManager::Instance()->ClosePopup(*this);
  if (!onCloseEvent.empty()) {
    // The list is moved out first: a callback may add new entries without disturbing this loop,
    // and the pooled object starts its next use without the old ones.
    auto callbacks = std::move(onCloseEvent);
    onCloseEvent.clear();
    for (auto& c : callbacks) {
      if (c) c();
    }
  }
  isNowActive = false;
  if (IsHaveBlackPanel && PopupManager::InstanceExists()) PopupManager::Instance()->CloseBlackPanel();
  // Comes last because the steps above still use this object; the IsSpawned check prevents a
  // second return if a callback already despawned it.
  if (pool && pool->IsSpawned(Object())) pool->Despawn(Object());
}

namespace {
// The menu's manager takes precedence over the battle's, and built-in defaults serve when neither
// exists.
const PUConfigs& AnimationSettings() {
  static const PUConfigs defaults;
  if (PopupManager::InstanceExists()) return PopupManager::Instance()->puConfigs;
  if (PopupIngameManager::InstanceExists()) return PopupIngameManager::Instance()->puConfigs;
  return defaults;
}
}  // namespace

void ScalePopup::ShowPopup() {
  // Each animation remembers its show number. If show 1 is closed, showing_ becomes 2, and a late
  // step of show 1 sees 1 != 2 and stops.
  const unsigned show = ++showing_;
  // Clicks are caught from the start so they can't reach what lies beneath, while interactable is
  // switched on only when the second scale step ends.
  if (parentCanvasGroup) parentCanvasGroup->blocksRaycasts = true;
  BeginShow();
  const PUConfigs& c = AnimationSettings();
  auto current = [this, show] { return show == showing_; };
  if (parentCanvasGroup) {
    Engine::DoFade(*parentCanvasGroup, 1, c.TimeFadePU).SetEase(Tween::Ease::Linear).SetUnscaled().SetTarget(this);
  }
  Engine::Transform& t = GetTransform();
  t.localScale = {c.StartScalePU, c.StartScalePU, 0};
  // Copied by value because the completion callback runs later, when the manager that owns these
  // settings may be gone.
  const float normal = c.NormalScaleOpenPU;
  const float toNormal = c.TimeScaleToNormalPU;
  const Tween::Ease easeNormal = c.EaseScaleToNormal;
  Engine::DoScale(t, Engine::Vector3::One() * c.MaxScaleOpenPU, c.TimeScaleToMaxPU)
      .SetEase(c.EaseScaleToMax)
      .SetUnscaled()
      .SetTarget(this)
      .OnComplete([this, current, normal, toNormal, easeNormal] {
        if (!current()) return;
        Engine::DoScale(GetTransform(), Engine::Vector3::One() * normal, toNormal)
            .SetEase(easeNormal)
            .SetUnscaled()
            .SetTarget(this)
            .OnComplete([this, current] {
              if (!current()) return;  // closed meanwhile: stays closed
              if (parentCanvasGroup) parentCanvasGroup->interactable = true;
              isNowActive = true;
            });
      });
}

void ScalePopup::ClosePopup() {
  if (!IsOpen()) return;
  // The number changes before the tweens are killed, so a completion callback fired during the
  // kill already counts as outdated.
  ++showing_;
  Tween::KillTarget(this);
  PopupBase::ClosePopup();
}
