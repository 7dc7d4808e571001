#include "app/tutorial/BattleGuides.h"

#include "app/framework/TutorialBattle.h"
#include "app/tutorial/Hints/TutorialIngameHelp.h"
#include "app/tutorial/Onboarding/OnBroadingTutorial.h"

void RegisterBattleGuides() {
  TutorialBattle::AttachGuides = [](Engine::World& world, TutorialBattle& battle) {
    TutorialIngameHelp::Create(world, battle);
    OnBroadingTutorial::Create(world, battle);
  };
}
