/*
 * Registers the menu scene with its popups, and builds the scene's objects when it is loaded.
 * RegisterMenuScene ties addresses to builder functions and adds the popup rows; BuildMenu later
 * reads those rows, so registration has to come first. BuildMenu creates the canvas layers from
 * back to front, then the PopupManager that uses them, then the MainTabManager that uses the
 * PopupManager.
 */
#include "app/menus/MenuScene.h"

#include "app/framework/GameScenes.h"
#include "app/framework/MenuGuide.h"
#include "app/framework/Popup/PopupRows.h"
#include "app/framework/ScreenAdaptation/SetScreenUI.h"
#include "app/framework/Toast/ToastManager.h"
#include "app/menus/Base/BaseScreens.h"
#include "app/menus/MainMenuController.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/MenuAudio.h"
#include "app/menus/MenuLayouts.h"
#include "app/menus/MenuLook.h"
#include "app/menus/Mystery/MysteryPopups.h"
#include "app/menus/Shop/ShopManager.h"
#include "app/menus/Troops/TroopScreens.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/pool/ObjectPool.h"

using namespace Engine;

namespace {

void BuildMenu(World& world) {
  GameObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.AddComponent<Camera>().backgroundColor = Color(0.05f, 0.06f, 0.1f);
  world.CreateObject("MenuAudio").AddComponent<MenuAudio>();

  GameObject& canvas = world.CreateObject("Canvas");
  CreateCanvas(canvas, {1280, 720}, 0.5f, 0);
  canvas.AddComponent<SetScreenUI>().canvasUi = canvas.GetComponent<CanvasScaler>();
  MenuLook::Picture(canvas, "Backdrop", UiBox::Fill(), "art/menu/backdrop.png");

  // The screens' layer, the dimming panel, then the top bar and the reward flight above them.
  GameObject& middle = CreateUi(canvas, "Middle", UiBox::Fill());
  GameObject& pu = CreateUi(canvas, "PU", UiBox::Fill());
  // The dimming panel is the first child of the popup layer, so popups added later lie over it. It
  // starts clear and lets presses through.
  GameObject& black = CreateUi(pu, "Black", UiBox::Fill());
  AddImage(black, nullptr, Color(0.02f, 0.03f, 0.08f, 0.7f));
  auto& blackGroup = black.AddComponent<CanvasGroup>();
  blackGroup.alpha = 0;
  blackGroup.blocksRaycasts = false;
  // A clear image over the whole canvas that catches presses while active; it starts switched off.
  GameObject& blocker = CreateUi(canvas, "Blocker", UiBox::Fill());
  AddImage(blocker, nullptr, Color(0, 0, 0, 0));
  blocker.SetActive(false);

  GameObject& popupsObject = world.CreateObject("PopupManager");
  auto& popups = popupsObject.AddComponent<PopupManager>();
  // The two pools sit on the layers themselves: Middle for the screens, PU for the popups over the
  // dimming panel.
  popups.MiddlePool = &middle.AddComponent<Pool::ObjectPool>();
  popups.PuPool = &pu.AddComponent<Pool::ObjectPool>();
  popups.BlackPanel = &blackGroup;
  popups.BlockCanvas = &blocker;
  popups.puConfigs.configs = PopupRowsOf(PopupScene::Menu);

  auto& tabs = world.CreateObject("MainTabManager").AddComponent<MainTabManager>();
  // Set before BuildTopBar receives the tabs, so the bar is wired to a manager that already has
  // its popups.
  tabs.PopupManager = &popups;
  BuildTopBar(canvas, tabs);
  // Created after the top bar, so that flying rewards pass over it.
  tabs.FlyLayer = CreateUi(canvas, "RewardFlight", UiBox::Fill()).GetComponent<RectTransform>();
  CreateToastLine(canvas);
  // An optional hook, run last, when the objects a tutorial may look for exist.
  if (MenuGuide::AttachTutorial) MenuGuide::AttachTutorial(world);
}

}  // namespace

void RegisterMenuScene() {
  Assets::RegisterTemplate(kMainMenuPopupAddress, BuildMainMenuPopup);
  Assets::RegisterTemplate(kMapModePopupAddress, BuildMapModePopup);
  RegisterTroopScreens();
  RegisterShopPopup();
  RegisterBaseScreens();
  RegisterBaseScreens();
  RegisterTroopScreens();
  // A row's address must be the one its builder was registered under, or the popup cannot be
  // found.
  AddPopupRows(PopupScene::Menu,
               {{PUType::MAINMENU, kMainMenuPopupAddress, 0}, {PUType::MAPMODE, kMapModePopupAddress, 2}});
  RegisterMysteryPopups();
  // Lets the guide set the same index on the main menu's troop buttons; without a menu on show it
  // does nothing.
  MenuGuide::PointDeckAt = [](int kind) {
    if (!MainTabManager::InstanceExists() || !MainTabManager::Instance()->MainMenu) return;
    for (TroopModelButton* slot : MainTabManager::Instance()->MainMenu->TroopButtons)
      if (slot) slot->Index = kind;
  };
  // The scene's address comes from the scene table, so this file need not repeat it.
  for (const SceneConfig& scene : GameSceneTable())
    if (scene.SceneType == ESceneType::SCENE_MENU) Assets::RegisterScene(scene.SceneRef.address, BuildMenu);
}
