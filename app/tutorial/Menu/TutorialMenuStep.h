#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/framework/HighLightMarkType.h"
#include "app/framework/Popup/PUType.h"
#include "app/tutorial/AnalyticType.h"
#include "app/tutorial/ClickListener.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

class ButtonMark;
class TutorialMenuController;

enum class TUTORIAL_MENU_STEP_TYPE {
  NONE = 0,
  SHOW_TEXT = 1,
  HIGH_LIGHT_ARENA = 10,
  WAIT_TEXT_DONE = 20,
  WAIT_TO_HOME = 21,
  WAIT_TO_CLOSE_POPUP_CONFIRM = 22,
  WAIT_BUTTON_CLICK = 23,
  SELECT_ARCHER = 24,
  TAP_TO_NEXT = 30,
  GRAY_BACKGROUND = 40,
  INTERACTIVE_SET = 50,
  BLACK_BG_SET = 51,
  CHECK_CURPU_TO_CLOSE = 52,
};

std::optional<TUTORIAL_MENU_STEP_TYPE> MenuStepTypeNamed(std::string_view name);

// One step of a menu tutorial: what was authored, and how far it has got.
struct TutorialMenuStep {
  std::string nameStep;  // a label for the author
  std::string KeyStepAnalytic;
  AnalyticType Analytic = AnalyticType::NONE;
  Engine::Vector2 PositionLabel;  // the bubble's place: canvas units from the screen's centre
  std::string StringContain;
  float DelayTime = 0;
  float Duration = 0;
  bool IsEnable = false;
  bool isNeedHandHighLight = false;
  TUTORIAL_MENU_STEP_TYPE Step = TUTORIAL_MENU_STEP_TYPE::NONE;
  HighLightMarkType HighLightArenaType = HighLightMarkType::NONE;
  PUType PuType = PUType::MAINMENU;

  bool IsDone = false;

  void SetUp(TutorialMenuController& controller);
  // One frame: the delay first (scaled seconds), then the kind's own work.
  void DoUpdate();
  // Lets go of the button it waited for.
  void Finish();

 private:
  void Act();
  void WaitButtonClick();
  void OnMarkClicked();

  TutorialMenuController* controller = nullptr;
  Engine::Ref<ButtonMark> temp;
  Engine::Ref<Engine::GameObject> tempHome;  // where the lifted mark belongs
  ClickListener click_;
};
