#include "app/battle/BattleScene.h"

#include "app/battle/Camera/BattleCameraRig.h"
#include "app/battle/Hud/BattleHudLayout.h"
#include "app/battle/GameFrontController.h"
#include "app/framework/GameScenes.h"
#include "platform/engine/Assets.h"
#include "platform/engine/fx/StandardEffects.h"
#include "platform/engine/views/DefaultViews.h"

namespace {

void BuildBattle(Engine::World& world) {
  Engine::RegisterDefaultViews();
  Engine::DefineStandardEffects();
  CameraController& camera = CreateBattleCamera(world);
  auto& views = world.CreateObject("EntityViews").AddComponent<Engine::EntityViews>();
  auto& controller = world.CreateObject("GameFrontController").AddComponent<GameFrontController>();
  controller.CameraMoveHandle = &camera;
  controller.Views = &views;
  controller.HealthBars = &world.CreateObject("HealthBars").AddComponent<HurtHealthBars>();
  CreateBattleHud(world, camera);
}

}  // namespace

void RegisterBattleScene() {
  for (const SceneConfig& scene : GameSceneTable())
    if (scene.SceneType == ESceneType::SCENE_GAME) Engine::Assets::RegisterScene(scene.SceneRef.address, BuildBattle);
}
