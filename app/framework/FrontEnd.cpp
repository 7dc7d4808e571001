#include "app/framework/FrontEnd.h"

#include "app/framework/GameScenes.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/LoadingView.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "app/framework/ScreenAdaptation/GraphicsManager.h"
#include "platform/engine/StandardLoaders.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"

using namespace Engine;

namespace {

// Until the run-wide game state decides the first scene, the menu opens
// once the loading view is up.
class OpenMenuOnStart : public Component {
 protected:
  void OnFirstFrame() override { Open(); }

 private:
  Tasks::Task<> Open() {
    co_await Tasks::WaitUntil([] {
      return LoadingScene::InstanceExists() && LoadingScene::Instance()->LoadingObject.Exists() &&
             LoadingScene::Instance()->LoadingObject->DoneFadeIn;
    });
    LoadingScene::Instance()->LoadSence(ESceneType::SCENE_MENU);
  }
};

}  // namespace

void RegisterFrontEnd() {
  LoadGameManifest();
  RegisterLoadingView();
  RegisterGameScenes();
}

void StartFrontEnd() {
  RegisterFrontEnd();
  World& world = World::Current();

  GameObject& loader = world.CreateObject("CatalogLoadManager");
  loader.AddComponent<CatalogLoadManager>();
  world.KeepAcrossScenes(loader);

  GameObject& graphics = world.CreateObject("GraphicsManager");
  graphics.AddComponent<GraphicsManager>();

  // The loading scene is configured while inactive, then brought to life.
  GameObject& loading = world.CreateObject("LoadingScene");
  loading.SetActive(false);
  auto& scene = loading.AddComponent<LoadingScene>();
  scene.loadingObjectRef = kLoadingViewAddress;
  scene.arr_SceneRef = GameSceneTable();
  loading.AddComponent<OpenMenuOnStart>();
  loading.SetActive(true);
}
