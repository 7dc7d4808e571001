/*
 * Registers builders for the campaign and tutorial scenes and assembles a battle's objects when
 * one of them runs. Both builders share BuildBattle, which differs only in camera type, and then
 * add a TutorialBattleSide through which guides or tutorial steps reach the controller and camera.
 * Creation order matters: later parts take references to the camera, input and controller made
 * before them.
 */
#include "app/battle/BattleScene.h"

#include "app/battle/Audio/IngameAudioManager.h"
#include "app/battle/BattlePopups.h"
#include "app/battle/Bridge/EventHandle.h"
#include "app/battle/Camera/BattleCameraRig.h"
#include "app/battle/Camera/CameraControllerTutorial.h"
#include "app/battle/Effects/BattleEffectEvents.h"
#include "app/battle/Effects/IngameEffectController.h"
#include "app/battle/GameFrontController.h"
#include "app/battle/Hud/BattleHudLayout.h"
#include "app/battle/Input/BattleInput.h"
#include "app/battle/Sites/SitesLayout.h"
#include "app/battle/SkillViews/SkillViewTemplates.h"
#include "app/battle/Toasts/BattleNotices.h"
#include "app/battle/TutorialBattleSide.h"
#include "app/battle/Views/BattleViews.h"
#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/HeathBarGUI.h"
#include "app/battle/Views/TroopManager.h"
#include "app/framework/GameScenes.h"
#include "platform/engine/Assets.h"
#include "platform/engine/views/DefaultViews.h"

namespace {

template <class Camera>
GameFrontController& BuildBattle(Engine::World& world) {
  // The view and effect templates are registered before the objects of the battle are created.
  Engine::RegisterDefaultViews();
  RegisterBattleViews();
  RegisterSkillViews();
  RegisterBattleEffectTemplates();
  world.CreateObject("IngameAudioManager").AddComponent<IngameAudioManager>();
  world.CreateObject("IngameEffectController").AddComponent<IngameEffectController>();
  Camera& camera = CreateBattleCamera<Camera>(world);
  auto& views = world.CreateObject("EntityViews").AddComponent<Engine::EntityViews>();
  world.CreateObject("EventHandle").AddComponent<EventHandle>();
  world.CreateObject("BattleEffectEvents").AddComponent<BattleEffectEvents>();
  world.CreateObject("TroopManager").AddComponent<TroopManager>();
  ConstructionViews::Clear();
  world.CreateObject("HealthBars").AddComponent<HeathBarPool>();
  // The controller comes last: when the scene goes it is the last to go, and it checks that
  // the views went before it.
  auto& controller = world.CreateObject("GameFrontController").AddComponent<GameFrontController>();
  // Must be set before the return, as CreateTutorialSide reads the camera back from the
  // controller.
  controller.CameraMoveHandle = &camera;
  controller.Views = &views;
  CreateBattleHud(world, camera);
  // Comes before the sites and the notices, which both take the input manager.
  InputGestureManager& input = CreateBattleInput(world, camera);
  CreateSites(world, camera, input);
  CreateBattlePopups(world, controller);
  CreateBattleNotices(world, input);
  return controller;
}

// The battle as the tutorials see it; only the first battle has the tutorial's camera.
TutorialBattleSide& CreateTutorialSide(Engine::World& world, GameFrontController& controller) {
  auto& side = world.CreateObject("TutorialBattle").AddComponent<TutorialBattleSide>();
  side.Controller = &controller;
  // The handle is held as the general camera type, so the cast finds the tutorial's camera in the
  // first battle and gives null in a campaign battle.
  side.Camera = dynamic_cast<CameraControllerTutorial*>(controller.CameraMoveHandle);
  return side;
}

// The first battle: its authored match with the tutorial's camera, steps and aids.
void BuildTutorialBattle(Engine::World& world) {
  GameFrontController& controller = BuildBattle<CameraControllerTutorial>(world);
  // Set during the build, ahead of the first frame on which the controller sets up the battle.
  controller.MatchAddress = TutorialBattle::MatchAddress;
  TutorialBattleSide& side = CreateTutorialSide(world, controller);
  // The hook may be unset; the battle is then built without the tutorial's steps.
  if (TutorialBattle::AttachTutorial) TutorialBattle::AttachTutorial(world, side);
}

// A campaign battle, with the guides of the first levels.
void BuildCampaignBattle(Engine::World& world) {
  GameFrontController& controller = BuildBattle<CameraController>(world);
  TutorialBattleSide& side = CreateTutorialSide(world, controller);
  // Optional in the same way, but a separate hook, so the first battle does not get these guides
  // from here.
  if (TutorialBattle::AttachGuides) TutorialBattle::AttachGuides(world, side);
}

}  // namespace

// No battle is built here: the builders are only stored under their scene addresses, and each is
// handed its world when it runs.
void RegisterBattleScene() {
  RegisterBattlePopups();
  RegisterBattleNotices();
  for (const SceneConfig& scene : GameSceneTable()) {
    // Each row of a matching type is registered, so several addresses may lead to one builder;
    // rows of other types are passed over.
    if (scene.SceneType == ESceneType::SCENE_GAME)
      Engine::Assets::RegisterScene(scene.SceneRef.address, BuildCampaignBattle);
    if (scene.SceneType == ESceneType::SCENE_TUTORIAL)
      Engine::Assets::RegisterScene(scene.SceneRef.address, BuildTutorialBattle);
  }
}
