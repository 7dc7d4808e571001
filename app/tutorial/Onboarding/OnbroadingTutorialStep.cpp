#include "app/tutorial/Onboarding/OnbroadingTutorialStep.h"

#include "app/tutorial/HighLightArena.h"
#include "app/tutorial/Marks/ButtonMark.h"
#include "app/tutorial/Onboarding/OnBroadingTutorial.h"
#include "app/tutorial/ScreenAnchor.h"
#include "app/tutorial/TutorialTextHelpContain.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"

namespace {
constexpr float kSiteSpot = 150;  // screen pixels of a site's spotlight at SizeScale 1
}  // namespace

void OnbroadingTutorialStep::SetUp(OnBroadingTutorial& controller) { controller_ = &controller; }

void OnbroadingTutorialStep::OnUpdate(float realDelta) {
  if (data_.DelayTime > 0) {
    if (data_.StepType == OnbroadingStepType::SHOW_TEXT && !data_.IsEnable && !controller_->Bubble->Visible())
      isDone_ = true;
    data_.DelayTime -= realDelta;
    return;
  }
  Act();
}

void OnbroadingTutorialStep::Act() {
  OnBroadingTutorial& c = *controller_;
  switch (data_.StepType) {
    case OnbroadingStepType::None:
      return;
    case OnbroadingStepType::SHOW_TEXT:
      if (data_.IsEnable)
        c.Bubble->OnShowText(data_.TextStep, data_.StepTime);
      else
        c.Bubble->OnDeAtive();
      isDone_ = true;
      return;
    case OnbroadingStepType::HIGH_LIGHT_ARENA_BUIDLING:
      if (data_.IsEnable) {
        const float side = kSiteSpot * data_.SizeScale;
        if (const auto site = c.Battle->FreeSite()) {
          c.HighLight->ShowHighLight(*site, {side * 2, side * 2}, {side, side}, 0.4f);
          c.FollowSite = true;
        }
      } else {
        c.FollowSite = false;
        c.HighLight->OnCustomDisable();
      }
      isDone_ = true;
      return;
    case OnbroadingStepType::UPGRADE_GOLD:
      UpgradeGold();
      return;
    case OnbroadingStepType::TAP_TO_NEXT_TRIGGER_ENABLE:
      c.Button->Object().SetActive(data_.IsEnable);
      isDone_ = true;
      return;
    case OnbroadingStepType::WAIT_DURATION:
      data_.Duration -= Engine::Time::DeltaTime();
      isDone_ = data_.Duration <= 0;
      return;
    case OnbroadingStepType::WAIT_FOR_TEXT_DONE:
      isDone_ = !c.Bubble->Visible();
      return;
    case OnbroadingStepType::WAIT_FOR_CLICK:
      WaitForClick();
      return;
    case OnbroadingStepType::CHECK_ENABLE_CONSTRUCT_GUI:
      isDone_ = c.Battle->BuildMenuOpen() == data_.IsEnable;
      return;
    case OnbroadingStepType::CHECK_GOLD:
      isDone_ = c.Battle->FrameGold() >= data_.value;
      return;
  }
  isDone_ = true;
}

void OnbroadingTutorialStep::UpgradeGold() {
  const int level = controller_->Battle->MineLevel();
  if (level < 0) return;
  if (level != 0) {
    isDone_ = true;
    controller_->HandTap->Hide();
    return;
  }
  curTime_ += Engine::Time::DeltaTime();
  if (curTime_ <= data_.StepTime) return;
  if (const auto mine = controller_->Battle->GoldMineButton()) controller_->HandTap->ShowAt(mine->Screen);
}

void OnbroadingTutorialStep::WaitForClick() {
  if (!temp_.Exists()) {
    for (const Engine::Ref<ButtonMark>& mark : ButtonMark::Registered()) {
      ButtonMark* m = mark.Get();
      if (!m || !m->Btn || !m->Object().ActiveInHierarchy() || m->ButtonType != data_.HighLightArenaType) continue;
      temp_ = m;
      click_ = ClickListener(*m->Btn, [this] { OnMarkClicked(); });
      break;
    }
    return;
  }
  if (data_.Duration <= 0) return;
  data_.Duration -= Engine::Time::DeltaTime();
  if (data_.Duration > 0) return;
  if (const auto* rect = temp_.Get()->Object().GetComponent<Engine::RectTransform>())
    controller_->HandTap->ShowAt(rect->ScreenRect().Center());
}

void OnbroadingTutorialStep::Finish() {
  click_.Remove();
  temp_ = {};
}

void OnbroadingTutorialStep::OnMarkClicked() {
  if (isDone_) return;
  temp_ = {};
  controller_->HandTap->Hide();
  isDone_ = true;
}
