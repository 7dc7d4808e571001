/*
 * Runs one onboarding step: OnUpdate first counts down the authored delay, then calls Act on each
 * later frame. SetUp has to come first, because all of the step's work goes through controller_.
 * One-shot kinds fall through to the end of Act and are done, while waiting kinds return early and
 * are asked again next frame. OnUpdate does not look at isDone_, so the caller has to stop once
 * IsDone is true, or a one-shot kind acts again.
 */
#include "app/tutorial/Onboarding/OnbroadingTutorialStep.h"

#include "app/framework/Observer.h"
#include "app/framework/Popup/PopupIngameManager.h"
#include "app/tutorial/HighLightArena.h"
#include "app/tutorial/Marks/ButtonMark.h"
#include "app/tutorial/Marks/HighLightArenaMark.h"
#include "app/tutorial/Onboarding/OnBroadingTutorial.h"
#include "app/tutorial/ScreenAnchor.h"
#include "app/tutorial/TutorialListSceneObject.h"
#include "app/tutorial/TutorialTextHelpContain.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "simulation/rules/commands/Commands.h"

namespace {
constexpr float kSiteSpot = 150;  // canvas units of a site's spotlight at SizeScale 1

// The battle's top popup; none while no popup is open.
PopupBase* TopPopup() {
  PopupIngameManager* popups = PopupIngameManager::InstanceExists() ? PopupIngameManager::Instance() : nullptr;
  return popups && !popups->Empty() ? popups->Top() : nullptr;
}

// Only the top popup counts: one of this type lying under another gives null, so the steps that
// ask for it keep waiting.
PopupBase* TopPopupOf(PUType type) {
  PopupBase* top = TopPopup();
  return top && top->type == type ? top : nullptr;
}
}  // namespace

void OnbroadingTutorialStep::SetUp(OnBroadingTutorial& controller) {
  controller_ = &controller;
  controller.Report(data_.Analytic, data_.KeyStepAnalytic);
}

void OnbroadingTutorialStep::OnUpdate(float realDelta) {
  // The countdown runs in the step's own copy of the data. The frame that uses up the delay still
  // returns, so a delay of 0.05 at 0.02 a frame takes three frames and Act runs on the fourth.
  if (data_.DelayTime > 0) {
    // A step that hides the text has nothing to wait for once the bubble is gone, so it ends
    // without sitting out its delay.
    if (data_.StepType == OnbroadingStepType::SHOW_TEXT && !data_.IsEnable && !controller_->Bubble->Visible())
      isDone_ = true;
    data_.DelayTime -= realDelta;
    return;
  }
  Act();
}

void OnbroadingTutorialStep::Act() {
  OnBroadingTutorial& c = *controller_;
  using Kind = OnbroadingStepType;
  switch (data_.StepType) {
    case Kind::None:
    case Kind::HIGH_LIGHT_SKILL:
      return;
    case Kind::SHOW_TEXT:
      if (data_.IsEnable)
        c.Bubble->OnShowText(data_.TextStep, data_.StepTime);
      else
        c.Bubble->OnDeAtive();
      break;
    case Kind::SHOW_TEXT_ON_PAUSE:
      if (data_.IsEnable)
        c.Bubble->OnShowText(data_.TextStep);
      else
        c.Bubble->OnDeactiveOnPause();
      break;
    case Kind::HIGH_LIGHT_ARENA:
      return Spotlight(false);
    case Kind::HIGH_LIGHT_ARENA_ON_PAUSE:
      return Spotlight(true);
    case Kind::HIGH_LIGHT_ARENA_BUIDLING:
      if (data_.IsEnable) {
        // At SizeScale 1 the spotlight starts 300 units wide and closes to 150.
        const float side = kSiteSpot * data_.SizeScale;
        if (const auto site = c.Battle->FreeSite()) {
          c.HighLight->ShowHighLight(*site, {side * 2, side * 2}, {side, side}, 0.4f);
          TutorialBattle* battle = c.Battle;
          // Follow stays on the controller after this step has ended, so it captures the battle
          // and not the step. It asks for the free site anew on each call.
          c.Follow = [battle] { return battle->FreeSite(); };
        }
      } else {
        c.Follow = {};
        c.HighLight->OnCustomDisable();
      }
      break;
    case Kind::HIGH_LIGHT_ARENA_ON_MAP:
      SpotlightOnGround();
      break;
    case Kind::UPGRADE_GOLD:
      return UpgradeGold();
    case Kind::FAST_WORKER_SKILL:
      return FastWorkerSkill();
    case Kind::TAP_TO_NEXT_TRIGGER_ENABLE:
      c.Button->Object().SetActive(data_.IsEnable);
      break;
    case Kind::WAIT_DURATION:
      // Scaled time: it stands still while the game's time does.
      data_.Duration -= Engine::Time::DeltaTime();
      // A Duration of zero or less is done on the first call.
      isDone_ = data_.Duration <= 0;
      return;
    case Kind::WAIT_FOR_TEXT_DONE:
      isDone_ = !c.Bubble->Visible();
      return;
    case Kind::WAIT_FOR_CLICK:
      return WaitForClick();
    case Kind::BLOCK_RAYCAST:
      c.BlockRaycastIMG->SetActive(data_.IsEnable);
      break;
    case Kind::BLOCK_CAMERA:
      Observer::CallSignalsWithoutParam(data_.IsEnable ? EventID::_0_REMOVEINPUTDRAG : EventID::_0_INPUTDRAG);
      break;
    case Kind::MOVE_TO_POSITION:
      // The step is done as soon as the move is asked for; a script that needs the camera in place
      // must wait in a step of its own.
      if (data_.CachPostion) c.Battle->CameraMoveTo(*data_.CachPostion, data_.Duration, 0);
      break;
    case Kind::CHECK_POPUP:
      // With IsEnable the popup of PuType must be on top; without it no popup may be open at all,
      // and PuType is not looked at.
      isDone_ = data_.IsEnable ? TopPopupOf(data_.PuType) != nullptr : TopPopup() == nullptr;
      return;
    case Kind::HIDE_BTN_CLOSE_POPUP: {
      PopupBase* popup = TopPopupOf(data_.PuType);
      // Not done yet: the step tries again each frame until the popup is on top.
      if (!popup) return;
      if (popup->btnCloseBG) popup->btnCloseBG->Object().SetActive(data_.IsEnable);
      break;
    }
    case Kind::CHECK_ENABLE_CONSTRUCT_GUI:
      isDone_ = c.Battle->BuildMenuOpen() == data_.IsEnable;
      return;
    case Kind::CHECK_GOLD:
      isDone_ = c.Battle->FrameGold() >= data_.value;
      return;
    case Kind::ACTIVE_SCENEOBJECT:
      if (TutorialListSceneObject* list = c.ListSceneObjectTutorial) {
        // A time of 0 hides even the black mist at once, since its fade needs a time above zero.
        if (data_.IsEnable)
          list->EnableTutorialSceneObject(data_.ObjType);
        else
          list->DisableTutorialSceneObject(data_.ObjType, 0);
      }
      break;
    case Kind::CHECK_ACTIVE_SCENEOBJECT:
      isDone_ = c.ListSceneObjectTutorial && c.ListSceneObjectTutorial->CheckSceneObjectActive(data_.ObjType);
      return;
    case Kind::HIDE_UP_KEEP:
      c.Battle->ShowUpkeep(data_.IsEnable);
      break;
    case Kind::CLOSE_POPUP: {
      PopupBase* popup = TopPopupOf(data_.PuType);
      if (!popup) return;
      popup->ClosePopup();
      break;
    }
    case Kind::PAUSE_GAME: {
      Sim::TutorialPauseGameCommand pause;
      pause.IsPause = data_.IsEnable;
      c.Battle->Send(pause);
      break;
    }
  }
  // Every kind that has not returned acts once; a kind no handler knows finishes at once too.
  isDone_ = true;
}

void OnbroadingTutorialStep::Spotlight(bool onPause) {
  HighLightArena& light = *controller_->HighLight;
  // Drops the point source an earlier step may have left, which belongs to another target.
  controller_->Follow = {};
  if (!data_.IsEnable) {
    if (onPause)
      light.OnHideHighLightOnPause();
    else
      light.OnCustomDisable();
    isDone_ = true;
    return;
  }
  const HighLightArenaMark* mark = HighLightArenaMark::FirstActive(data_.HighLightArenaType);
  if (!mark) return;  // it may come later
  if (onPause)
    light.ShowHightLightOnPause(mark->Screen(), mark->StartSize, mark->TargetSize);
  else
    light.ShowHighLight(mark->Screen(), mark->StartSize, mark->TargetSize, data_.Duration);
  isDone_ = true;
}

void OnbroadingTutorialStep::SpotlightOnGround() {
  OnBroadingTutorial& c = *controller_;
  if (!data_.IsEnable || !data_.CachPostion) {
    c.Follow = {};
    c.HighLight->OnCustomDisable();
    return;
  }
  const float side = kSiteSpot * data_.SizeScale;
  const Engine::Vector3 ground = *data_.CachPostion;
  TutorialBattle* battle = c.Battle;
  // Captures copies of the point and the battle pointer, because this function outlives the step.
  c.Follow = [battle, ground]() -> std::optional<Engine::Vector2> {
    const Engine::Vector3 screen = battle->ToScreen(ground);
    // A negative z gives no point, so the spotlight is not opened there.
    if (screen.z < 0) return std::nullopt;
    return Engine::Vector2{screen.x, screen.y};
  };
  // Without a point now, nothing is shown yet, but Follow stays set and the step still ends.
  if (const auto screen = c.Follow()) c.HighLight->ShowHighLight(*screen, {side * 2, side * 2}, {side, side}, 0.4f);
}

void OnbroadingTutorialStep::UpgradeGold() {
  const int level = controller_->Battle->MineLevel();
  // A negative level neither finishes the step nor runs its clock.
  if (level < 0) return;
  if (level != 0) {
    isDone_ = true;
    controller_->HandTap->Hide();
    return;
  }
  curTime_ += Engine::Time::DeltaTime();
  // Counted in scaled time, so a paused game does not bring the hand nearer. The default StepTime
  // of -1 shows it on the first frame.
  if (curTime_ <= data_.StepTime) return;
  if (const auto mine = controller_->Battle->GoldMineButton()) controller_->HandTap->ShowAt(mine->Screen);
}

void OnbroadingTutorialStep::FastWorkerSkill() {
  const std::vector<TutorialBattle::Skill> skills = controller_->Battle->SkillButtons();
  // Looks for a used skill before the clock, so using any of them ends the step even if the hand
  // never appeared.
  for (const TutorialBattle::Skill& skill : skills)
    if (skill.Used) {
      isDone_ = true;
      controller_->HandTap->Hide();
      return;
    }
  curTime_ += Engine::Time::DeltaTime();
  if (curTime_ <= data_.StepTime || skills.empty()) return;  // without a skill shown, no hand; still waiting
  controller_->HandTap->ShowAt(skills.front().Screen);
}

void OnbroadingTutorialStep::WaitForClick() {
  // Two phases: find and lift a matching button, then count down to the hand. The search repeats
  // each frame while temp_ holds no existing mark.
  if (!temp_.Exists()) {
    for (const Engine::Ref<ButtonMark>& mark : ButtonMark::Registered()) {
      ButtonMark* m = mark.Get();
      if (!m || !m->Btn || !m->Object().ActiveInHierarchy() || m->ButtonType != data_.HighLightArenaType) continue;
      temp_ = m;
      click_ = ClickListener(*m->Btn, [this] { OnMarkClicked(); });
      m->Lift(controller_->Object().GetTransform(), controller_->LiftIndex());
      break;
    }
    return;
  }
  // A Duration that starts at zero or below means no hand. Once the countdown has run out, this
  // also keeps the hand from being placed again.
  if (data_.Duration <= 0) return;
  data_.Duration -= Engine::Time::DeltaTime();
  if (data_.Duration > 0) return;
  if (const auto* rect = temp_.Get()->Object().GetComponent<Engine::RectTransform>())
    controller_->HandTap->ShowAt(rect->ScreenRect().Center());
}

void OnbroadingTutorialStep::Finish() {
  // The listener captures this step, so it goes before the button is put back and forgotten.
  click_.Remove();
  if (ButtonMark* mark = temp_.Get()) mark->DoReset();
  temp_ = {};
}

void OnbroadingTutorialStep::OnMarkClicked() {
  // Only flags the step as done: the button stays lifted until Finish, which must not run inside
  // the button's own click. Further clicks change nothing.
  if (isDone_) return;
  controller_->HandTap->Hide();
  isDone_ = true;
}
