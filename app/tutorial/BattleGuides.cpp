#include "app/tutorial/BattleGuides.h"

#include "app/framework/BattleGuide.h"
#include "app/framework/GuideMarks.h"
#include "app/tutorial/Hints/TutorialIngameHelp.h"
#include "app/tutorial/Onboarding/ButtonMark.h"
#include "app/tutorial/Onboarding/HighLightArenaMark.h"
#include "app/tutorial/Onboarding/OnBroadingTutorial.h"

void RegisterBattleGuides() {
  BattleGuide::CreateGuides = [](Engine::World& world) {
    TutorialIngameHelp::Create(world);
    OnBroadingTutorial::Create(world);
  };
  GuideMarks::MarkButton = [](Engine::GameObject& widget, HighLightMarkType kind, Engine::Button& button) {
    auto& mark = widget.AddComponent<ButtonMark>();
    mark.ButtonType = kind;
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
