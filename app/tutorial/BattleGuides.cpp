#include "app/tutorial/BattleGuides.h"

#include "app/framework/BattleGuide.h"
#include "app/tutorial/Hints/TutorialIngameHelp.h"
#include "app/tutorial/Onboarding/OnBroadingTutorial.h"

void RegisterBattleGuides() {
  BattleGuide::CreateGuides = [](Engine::World& world) {
    TutorialIngameHelp::Create(world);
    OnBroadingTutorial::Create(world);
  };
}
