/*
 * Carries out one authored menu step, polled by the controller each frame until IsDone is true.
 * SetUp has to come first, since it stores the controller whose bubble, spotlight, hand and button
 * the step works on. DoUpdate uses up the delay and then lets Act do the kind's work, either at
 * once or by testing a condition again each frame. The click wait holds state across frames: a
 * button borrowed from its screen, which Finish gives back.
 */
#include "app/tutorial/Menu/TutorialMenuStep.h"

#include <array>
#include <utility>

#include "app/framework/MenuGuide.h"
#include "app/framework/Popup/PopupBase.h"
#include "app/tutorial/HighLightArena.h"
#include "app/tutorial/Marks/ButtonMark.h"
#include "app/tutorial/Menu/TutorialMenuController.h"
#include "app/tutorial/Marks/HighLightArenaMark.h"
#include "app/tutorial/ScreenAnchor.h"
#include "app/tutorial/TutorialTextHelpContain.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"

std::optional<TUTORIAL_MENU_STEP_TYPE> MenuStepTypeNamed(std::string_view name) {
  using T = TUTORIAL_MENU_STEP_TYPE;
  // A new step kind needs a row here as well as in the enum, and the array's size must grow with
  // it.
  static constexpr std::array<std::pair<std::string_view, T>, 13> kNames = {{
      {"NONE", T::NONE},
      {"SHOW_TEXT", T::SHOW_TEXT},
      {"HIGH_LIGHT_ARENA", T::HIGH_LIGHT_ARENA},
      {"WAIT_TEXT_DONE", T::WAIT_TEXT_DONE},
      {"WAIT_TO_HOME", T::WAIT_TO_HOME},
      {"WAIT_TO_CLOSE_POPUP_CONFIRM", T::WAIT_TO_CLOSE_POPUP_CONFIRM},
      {"WAIT_BUTTON_CLICK", T::WAIT_BUTTON_CLICK},
      {"SELECT_ARCHER", T::SELECT_ARCHER},
      {"TAP_TO_NEXT", T::TAP_TO_NEXT},
      {"GRAY_BACKGROUND", T::GRAY_BACKGROUND},
      {"INTERACTIVE_SET", T::INTERACTIVE_SET},
      {"BLACK_BG_SET", T::BLACK_BG_SET},
      {"CHECK_CURPU_TO_CLOSE", T::CHECK_CURPU_TO_CLOSE},
  }};
  for (const auto& [text, kind] : kNames)
    if (text == name) return kind;
  return std::nullopt;
}

// Reports when the step is set up, before its delay, so a step the player never completes is
// counted too. An unset hook is skipped because calling an empty std::function throws.
void TutorialMenuStep::SetUp(TutorialMenuController& owner) {
  controller = &owner;
  if (Analytic == AnalyticType::ONBOARD && TutorialMenuController::LogOnBoard)
    TutorialMenuController::LogOnBoard(KeyStepAnalytic);
  if (Analytic == AnalyticType::TUTORIAL && TutorialMenuController::LogTutorial)
    TutorialMenuController::LogTutorial(KeyStepAnalytic);
}

void TutorialMenuStep::DoUpdate() {
  if (DelayTime > 0) {
    // The frame that uses up the delay doesn't act yet: 0.05 s at 0.03 s a frame goes to 0.02,
    // then -0.01, and Act runs in the third frame.
    DelayTime -= Engine::Time::DeltaTime();
    // The bubble this step would hide is already gone, for instance by a tap, so the rest of the
    // delay is skipped.
    if (Step == TUTORIAL_MENU_STEP_TYPE::SHOW_TEXT && !IsEnable && !controller->Bubble->Visible()) IsDone = true;
    return;
  }
  Act();
}

void TutorialMenuStep::Act() {
  TutorialMenuController& c = *controller;
  using T = TUTORIAL_MENU_STEP_TYPE;
  PopupBase* top = c.TopPopup();
  switch (Step) {
    case T::NONE:
      return;
    case T::SHOW_TEXT:
      if (IsEnable)
        c.Bubble->OnShowText(StringContain, PositionLabel);
      else
        c.Bubble->OnDeAtive();
      IsDone = true;
      return;
    case T::HIGH_LIGHT_ARENA:
      if (!IsEnable) {
        c.HighLight->HideHighLight(Duration);
        IsDone = true;
      } else if (const HighLightArenaMark* mark = HighLightArenaMark::FirstActive(HighLightArenaType)) {
        c.HighLight->ShowHighLight(mark->Screen(), mark->StartSize, mark->TargetSize, Duration);
        IsDone = true;
      }
      return;
    case T::WAIT_TEXT_DONE:
      // Also true when no bubble was ever shown, so the step then ends on its first try.
      IsDone = !c.Bubble->Visible();
      return;
    case T::WAIT_TO_HOME:
      IsDone = top && top->type == PUType::MAINMENU;
      return;
    case T::WAIT_TO_CLOSE_POPUP_CONFIRM:
      // Tests for the troop shop on top, not for a popup closing: if the shop is already on top,
      // the step ends at once.
      IsDone = top && top->type == PUType::SHOP_TROOP;
      return;
    case T::WAIT_BUTTON_CLICK:
      WaitButtonClick();
      return;
    case T::SELECT_ARCHER:
      if (MenuGuide::PointDeckAt) MenuGuide::PointDeckAt(1);
      IsDone = true;
      return;
    case T::TAP_TO_NEXT:
      // The button keeps covering the menu either way; this only decides whether a tap on it fades
      // the bubble.
      c.myButton->interactable = IsEnable;
      c.TapHint->SetActive(IsEnable);
      IsDone = true;
      return;
    case T::GRAY_BACKGROUND:
      c.HighLight->Object().SetActive(IsEnable);
      IsDone = true;
      return;
    case T::INTERACTIVE_SET:
      // True puts the full-screen button over the menu and so takes the menu's input away; false
      // gives it back.
      c.myButton->Object().SetActive(IsEnable);
      IsDone = true;
      return;
    case T::BLACK_BG_SET:
      if (IsEnable)
        c.HighLight->Object().SetActive(true);
      else
        c.HighLight->OnCustomDisable();
      IsDone = true;
      return;
    case T::CHECK_CURPU_TO_CLOSE:
      // Waits until something other than PuType is on top, then closes that one popup. With PuType
      // MAINMENU, it closes whatever lies over the main menu.
      if (top && top->type != PuType) {
        top->ClosePopup();
        IsDone = true;
      }
      return;
  }
}

// Works in two phases told apart by temp: while it is empty, look for a mark to lift; once it is
// set, watch its home and count down to the hand.
void TutorialMenuStep::WaitButtonClick() {
  TutorialMenuController& c = *controller;
  if (!temp.Exists()) {
    for (const Engine::Ref<ButtonMark>& mark : ButtonMark::Registered()) {
      ButtonMark* m = mark.Get();
      if (!m || !m->Btn || !m->Object().ActiveInHierarchy() || m->ButtonType != HighLightArenaType ||
          !m->Object().GetTransform().Parent())
        continue;
      temp = m;
      // Read before Lift, which puts the mark under the guide's canvas; afterwards Parent() would
      // no longer give its screen.
      tempHome = &m->Object().GetTransform().Parent()->Object();
      click_ = ClickListener(*m->Btn, [this] { OnMarkClicked(); });
      // Lifted over the full-screen button, the one thing the player can reach.
      Engine::Transform& blocker = c.myButton->Object().GetTransform();
      m->Lift(*blocker.Parent(), blocker.SiblingIndex() + 1);
      break;
    }
    return;
  }
  // The home is tested and not the mark, because the lifted mark no longer hides along with its
  // screen.
  if (!tempHome.Exists() || !tempHome->ActiveInHierarchy()) {
    // Its screen closed under it (the back key): it goes home, and the step looks again.
    Finish();
    c.Hand->Hide();
    return;
  }
  // Duration is the wait before the hand appears. Zero or less from the start means no hand, and
  // once counted down it keeps ShowAt from running every frame.
  if (Duration <= 0) return;
  Duration -= Engine::Time::DeltaTime();
  if (Duration > 0) return;
  // The finger taps the button's right part: its label and price stay readable beside it.
  if (const auto* rect = temp.Get()->Object().GetComponent<Engine::RectTransform>()) {
    const Engine::Rect r = rect->ScreenRect();
    // For a button from x 100 to 300, the finger goes to 300 - 200 * 0.2 = 260, at half its
    // height.
    c.Hand->ShowAt({r.xMax() - r.width * 0.2f, r.Center().y});
  }
}

void TutorialMenuStep::OnMarkClicked() {
  // The listener stays attached until the controller calls Finish on its next update, so a second
  // click can still arrive here.
  if (IsDone) return;
  if (ButtonMark* mark = temp.Get()) mark->DoReset();
  temp = {};
  controller->Hand->Hide();
  IsDone = true;
}

// Leaves IsDone alone, so it serves both as the end of a step and as a restart of the search when
// the button's screen closes.
void TutorialMenuStep::Finish() {
  click_.Remove();
  if (ButtonMark* mark = temp.Get()) mark->DoReset();
  temp = {};
  tempHome = {};
}
