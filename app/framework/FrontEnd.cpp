/*
 * Registers what the front end can load, then builds its starting objects in the current world.
 * The logo is the object switched on last; it holds a pointer to the inactive loading scene, which
 * carries the view, the managers and the scene table for the next step. Registration comes first,
 * ahead of the objects that refer to those addresses.
 */
#include "app/framework/FrontEnd.h"

#include "app/framework/Confirm/ConfirmPopups.h"
#include "app/framework/GameScenes.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/LoadingView.h"
#include "app/framework/LogoArt.h"
#include "app/framework/LogoSplash.h"
#include "app/framework/Managers.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "app/framework/ScreenAdaptation/GraphicsManager.h"
#include "platform/engine/StandardLoaders.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"

using namespace Engine;

void RegisterFrontEnd() {
  LoadGameManifest();
  RegisterLoadingView();
  RegisterGameScenes();
  RegisterManagers();
  RegisterConfirmPopups();
}

void StartFrontEnd() {
  RegisterFrontEnd();
  World& world = World::Current();

  GameObject& loader = world.CreateObject("CatalogLoadManager");
  loader.AddComponent<CatalogLoadManager>();
  // The catalogue loader has to outlive the scene changes that follow.
  world.KeepAcrossScenes(loader);

  GameObject& graphics = world.CreateObject("GraphicsManager");
  graphics.AddComponent<GraphicsManager>();

  // The loading scene waits, configured and inactive, until the logo hands over.
  GameObject& loading = world.CreateObject("LoadingScene");
  // Switched off before the component is added, so LoadingScene cannot start while its references
  // are still empty.
  loading.SetActive(false);
  auto& scene = loading.AddComponent<LoadingScene>();
  scene.loadingObjectRef = kLoadingViewAddress;
  scene.gameManagerObject = kManagersAddress;
  scene.arr_SceneRef = GameSceneTable();

  GameObject& logo = world.CreateObject("LogoSplash");
  // Inactive while it is put together; the splash gets its sprite and its successor before
  // SetActive(true) below lets it run.
  logo.SetActive(false);
  logo.AddComponent<Canvas>();
  auto& splash = logo.AddComponent<LogoSplash>();
  splash.texture = MakeLogoSprite();
  splash.LoadingSceneGo = &loading;
  logo.SetActive(true);
}
