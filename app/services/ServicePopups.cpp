/*
 * Builds the loading and forced-update popups in code and ties each to its address and its table
 * row. RegisterServicePopups hands the builders to Assets, and ServicePopupRows pairs the same
 * addresses with popup types, so both must agree for a shown type to find its template. Each
 * builder makes its root through PopupRoot and then frames a panel inside it.
 */
#include "app/services/ServicePopups.h"

#include "app/services/ForceUpdatePopup.h"
#include "app/services/LoadingAdsPopup.h"
#include "app/services/ModalPanel.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

const Color kInk(0.95f, 0.92f, 0.85f);

// A popup root filling its layer, faded through its canvas group.
template <class P>
P& PopupRoot(GameObject& root) {
  auto& rt = root.AddComponent<RectTransform>();
  // Anchors at two opposite corners with no extra size make the rect follow its parent's, whatever
  // the resolution.
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  auto& group = root.AddComponent<CanvasGroup>();
  auto& popup = root.AddComponent<P>();
  popup.parentCanvasGroup = &group;
  popup.IsHaveBlackPanel = true;
  return popup;
}

void BuildLoadingAds(GameObject& root) {
  auto& popup = PopupRoot<LoadingAdsPopup>(root);
  popup.isBackClose = false;  // the flow closes it, or its own time limit does
  auto panel = ModalPanel::Frame(root, "Loading 加载中", {560, 260});
  panel.AddLine("Getting the break ready...", 10, 28, kInk).bold = true;
  panel.AddLine("正在准备广告，请稍候", -44, 24, kInk);
}

void BuildForceUpdate(GameObject& root) {
  auto& popup = PopupRoot<ForceUpdatePopup>(root);
  popup.isBackClose = false;  // an outdated build may not be played on
  auto panel = ModalPanel::Frame(root, "Update 更新", {720, 420});
  panel.AddLine("A new version of Fortline is out.", 96, 30, kInk).bold = true;
  panel.AddLine("Please update to keep playing.", 50, 26, kInk);
  panel.AddLine("发现新版本，请更新后继续游戏。", 2, 26, Color(1.0f, 0.82f, 0.35f));
  // The click only calls GoToStore; nothing set up here closes the popup on a click.
  panel.AddButton("Update 更新", "art/ui/button-green.png", {0, -120}, ForceUpdatePopup::GoToStore);
}

}  // namespace

void RegisterServicePopups() {
  Assets::RegisterTemplate(kLoadingAdsPopupAddress, BuildLoadingAds);
  Assets::RegisterTemplate(kForceUpdatePopupAddress, BuildForceUpdate);
}

std::vector<PUConfig> ServicePopupRows() {
  return {{PUType::LOADING_ADS, kLoadingAdsPopupAddress, 10}, {PUType::FORCE_UPDATE, kForceUpdatePopupAddress, 23}};
}
