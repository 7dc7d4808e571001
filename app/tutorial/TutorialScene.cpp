/*
 * Installs a callback that loads the battle's script, builds the overlay and then fills the
 * controller's step machine and ally spawner from the script.
 */
#include "app/tutorial/TutorialScene.h"

#include "app/framework/TutorialBattle.h"
#include "app/tutorial/FirstBattleScript.h"
#include "app/tutorial/TutorialControllerInGame.h"
#include "app/tutorial/TutorialOverlay.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"

void RegisterTutorialScene() {
  TutorialBattle::AttachTutorial = [](Engine::World& world, TutorialBattle& battle) {
    try {
      // Loaded before the overlay is built, so an unreadable script leaves no half-filled overlay
      // behind.
      FirstBattleScript script = FirstBattleScript::Load(Engine::Assets::ResolveFile("tutorial/FirstBattle.json"));
      TutorialControllerInGame& controller = CreateTutorialOverlay(world, battle);
      controller.Machine.Tutorials = std::move(script.Tutorials);
      // Copied, not moved, because the lines below still read the addresses from the script.
      controller.AutoSpawn.Settings = script.AutoSpawn;
      controller.AutoSpawn.troopPrototype = battle.IdOf(script.AutoSpawn.troopPrototype);
      controller.AutoSpawn.heathConfig = battle.IdOf(script.AutoSpawn.heathConfig);
      controller.AutoSpawn.statConfig = battle.IdOf(script.AutoSpawn.statConfig);
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("the first battle's tutorial cannot start: ") + e.what());
    }
  };
}
