/*
 * Registers four scenes that each open one service screen without the game around it. The ad break
 * and the store confirmation are called directly and only log their answer. The two popups need a
 * PopupManager, so OpenAlone builds a canvas with the pools and the dimming panel it works on,
 * then asks it for the one popup.
 */
#include "app/services/ServicePreviews.h"

#include "app/framework/Popup/PopupManager.h"
#include "app/services/AdBreakScreen.h"
#include "app/services/ForceUpdatePopup.h"
#include "app/services/LoadingAdsPopup.h"
#include "app/services/ServicePopups.h"
#include "app/services/StoreConfirmation.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

// A menu-like popup canvas (both layers, the dimming panel) with the services' rows, opening one popup.
template <class P>
void OpenAlone(World& world, PUType type) {
  GameObject& canvas = world.CreateObject("PopupCanvas");
  CreateCanvas(canvas, {1280, 720}, 0.5f, 100);
  AddImage(CreateUi(canvas, "Backdrop", UiBox::Fill()), nullptr, Color(0.16f, 0.22f, 0.33f));
  GameObject& middle = CreateUi(canvas, "Middle", UiBox::Fill());
  GameObject& pu = CreateUi(canvas, "PU", UiBox::Fill());
  // The dimming panel is a child of PU, the layer named in the ShowPopup call below.
  GameObject& black = CreateUi(pu, "Black", UiBox::Fill());
  AddImage(black, nullptr, Color(0.02f, 0.03f, 0.08f, 0.7f));
  auto& manager = canvas.AddComponent<PopupManager>();
  manager.MiddlePool = &middle.AddComponent<Pool::ObjectPool>();
  manager.PuPool = &pu.AddComponent<Pool::ObjectPool>();
  manager.BlackPanel = &black.AddComponent<CanvasGroup>();
  // Just the services' rows are listed, so the type passed in has to be one of the two in
  // ServicePopupRows.
  manager.puConfigs.configs = ServicePopupRows();
  // Comes last: the pools, the panel and the rows have to be in place before a popup is asked for.
  manager.ShowPopup<P>(type, ParentType::PU);
}

}  // namespace

void RegisterServicePreviews() {
  Assets::RegisterScene("scenes/AdBreak", [](World&) {
    ShowAdBreakScreen(Services::AdFormat::Rewarded, [](bool ranToEnd) {
      Log::Info(ranToEnd ? "preview: the break ran to its end" : "preview: the break was skipped");
    });
  });
  Assets::RegisterScene("scenes/StoreConfirmation", [](World&) {
    ShowStoreConfirmation({"Bag of gems", 4.99, "USD", "$"},
                          [](bool confirmed) { Log::Info(confirmed ? "preview: bought" : "preview: cancelled"); });
  });
  Assets::RegisterScene("scenes/LoadingAds",
                        [](World& world) { OpenAlone<LoadingAdsPopup>(world, PUType::LOADING_ADS); });
  Assets::RegisterScene("scenes/ForceUpdate",
                        [](World& world) { OpenAlone<ForceUpdatePopup>(world, PUType::FORCE_UPDATE); });
}
