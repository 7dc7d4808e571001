#include "app/battle/BattleScene.h"

#include "app/battle/Audio/IngameAudioManager.h"
#include "app/battle/Camera/BattleCameraRig.h"
#include "app/battle/Camera/IngameCameraManager.h"
#include "app/battle/Effects/BattleEffectEvents.h"
#include "app/battle/Effects/IngameEffectController.h"
#include "app/battle/GameFrontController.h"
#include "app/battle/SkillViews/SkillViewTemplates.h"
#include "app/framework/GameScenes.h"
#include "platform/engine/Assets.h"
#include "platform/engine/views/DefaultViews.h"

namespace {

void BuildBattle(Engine::World& world) {
  Engine::RegisterDefaultViews();
  RegisterSkillViews();
  RegisterBattleEffectTemplates();
  world.CreateObject("IngameAudioManager").AddComponent<IngameAudioManager>();
  Engine::GameObject& effects = world.CreateObject("IngameEffectController");
  effects.AddComponent<IngameEffectController>();
  effects.AddComponent<BattleEffectEvents>();
  CameraController& camera = CreateBattleCamera(world);
  // Effects play only where this camera sees them.
  world.CreateObject("IngameCameraManager").AddComponent<IngameCameraManager>().CameraMoveHandle = &camera;
  auto& views = world.CreateObject("EntityViews").AddComponent<Engine::EntityViews>();
  auto& controller = world.CreateObject("GameFrontController").AddComponent<GameFrontController>();
  controller.CameraMoveHandle = &camera;
  controller.Views = &views;
  controller.HealthBars = &world.CreateObject("HealthBars").AddComponent<HurtHealthBars>();
}

}  // namespace

void RegisterBattleScene() {
  for (const SceneConfig& scene : GameSceneTable())
    if (scene.SceneType == ESceneType::SCENE_GAME) Engine::Assets::RegisterScene(scene.SceneRef.address, BuildBattle);
}
