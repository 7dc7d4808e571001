/*
 * Leads from a shortage popup to the right shop pack: a shop already on top is scrolled, otherwise
 * one is opened and scrolled once ShowPopup has delivered it.
 */
#include "app/framework/Confirm/OutOfResourcePopup.h"

#include "app/framework/Popup/PopupManager.h"

namespace {

Tasks::Task<> OpenShopAt(PopupManager& manager, int pack) {
  PopupBase* shop = co_await manager.ShowPopup<PopupBase>(PUType::SHOP, ParentType::PU);
  if (auto* packs = dynamic_cast<PackScroller*>(shop)) packs->MoveToPack(pack);
}

}  // namespace

void OutOfResourcePopup::MoveToShop() {
  // Copied before closing, so nothing of this popup is read afterwards.
  const int pack = indexGem;
  PopupBase::ClosePopup();
  if (!PopupManager::InstanceExists()) return;
  PopupManager& manager = *PopupManager::Instance();
  if (auto* packs = dynamic_cast<PackScroller*>(manager.Top())) return packs->MoveToPack(pack);
  OpenShopAt(manager, pack);
}
