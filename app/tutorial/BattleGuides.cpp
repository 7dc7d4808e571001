/*
 * Sets the three function hooks through which battle and interface code reach the guides.
 * AttachGuides creates the hints and the onboarding for a battle; the other two add a mark
 * component to a widget and store the given kind, button or sizes in it.
 */
#include "app/tutorial/BattleGuides.h"

#include "app/framework/GuideMarks.h"
#include "app/framework/TutorialBattle.h"
#include "app/tutorial/Hints/TutorialIngameHelp.h"
#include "app/tutorial/Marks/ButtonMark.h"
#include "app/tutorial/Marks/HighLightArenaMark.h"
#include "app/tutorial/Onboarding/OnBroadingTutorial.h"

void RegisterBattleGuides() {
  TutorialBattle::AttachGuides = [](Engine::World& world, TutorialBattle& battle) {
    TutorialIngameHelp::Create(world, battle);
    OnBroadingTutorial::Create(world, battle);
  };
  GuideMarks::MarkButton = [](Engine::GameObject& widget, HighLightMarkType kind, Engine::Button& button) {
    auto& mark = widget.AddComponent<ButtonMark>();
    mark.ButtonType = kind;
    // The button is passed apart from the widget, so the mark may sit on another object.
    mark.Btn = &button;
  };
  GuideMarks::MarkPlace = [](Engine::GameObject& widget, HighLightMarkType kind, Engine::Vector2 startSize,
                             Engine::Vector2 targetSize) {
    auto& mark = widget.AddComponent<HighLightArenaMark>();
    mark.HighLightType = kind;
    mark.StartSize = startSize;
    mark.TargetSize = targetSize;
  };
}
