#include "app/battle/BattleScene.h"

#include "app/battle/Bridge/EventHandle.h"
#include "app/battle/Camera/BattleCameraRig.h"
#include "app/battle/Camera/IngameCameraManager.h"
#include "app/battle/GameFrontController.h"
#include "app/battle/Input/GestureController.h"
#include "app/battle/Input/InputGestureManager.h"
#include "app/battle/Input/PointerInputManager.h"
#include "app/battle/Views/BattleViews.h"
#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/HeathBarGUI.h"
#include "app/battle/Views/TroopManager.h"
#include "app/framework/GameScenes.h"
#include "platform/engine/Assets.h"
#include "platform/engine/fx/StandardEffects.h"
#include "platform/engine/views/DefaultViews.h"

namespace {

void BuildBattle(Engine::World& world) {
  Engine::RegisterDefaultViews();
  RegisterBattleViews();
  Engine::DefineStandardEffects();
  CameraController& camera = CreateBattleCamera(world);
  Engine::GameObject& input = world.CreateObject("BattleInput");
  input.AddComponent<IngameCameraManager>().CameraMoveHandle = &camera;
  auto& gestures = input.AddComponent<GestureController>();
  gestures.inputManager = &input.AddComponent<PointerInputManager>();
  auto& routing = input.AddComponent<InputGestureManager>();
  routing.gestureController = &gestures;
  routing.cameraMove = &camera;
  auto& views = world.CreateObject("EntityViews").AddComponent<Engine::EntityViews>();
  world.CreateObject("EventHandle").AddComponent<EventHandle>();
  world.CreateObject("TroopManager").AddComponent<TroopManager>();
  ConstructionViews::Clear();
  world.CreateObject("HealthBars").AddComponent<HeathBarPool>();
  // The controller comes last: when the scene goes it is the last to go, and it checks that
  // the views went before it.
  auto& controller = world.CreateObject("GameFrontController").AddComponent<GameFrontController>();
  controller.CameraMoveHandle = &camera;
  controller.Views = &views;
}

}  // namespace

void RegisterBattleScene() {
  for (const SceneConfig& scene : GameSceneTable())
    if (scene.SceneType == ESceneType::SCENE_GAME) Engine::Assets::RegisterScene(scene.SceneRef.address, BuildBattle);
}
