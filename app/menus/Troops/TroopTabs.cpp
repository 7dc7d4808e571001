#include "app/menus/Troops/TroopTabs.h"

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/MenuLook.h"
#include "app/menus/Troops/ShopTroopManager.h"

void ToggleTroop::OnSelect() {
  if (BG) BG->sprite = LayoutSprite("art/ui/tab-selected.png");
  if (Label) Label->color = MenuLook::kGold;
}

void ToggleTroop::OnDeSelect() {
  if (BG) BG->sprite = LayoutSprite("art/ui/tab.png");
  if (Label) Label->color = MenuLook::kInk;
}

// Only while the troop screen is on top: a popup over it keeps its tab.
void ToggleTroop::OnClick() {
  if (!MainTabManager::InstanceExists() || !MainTabManager::Instance()->PopupManager) return;
  auto* screen = MainTabManager::Instance()->PopupManager->GetPUTop<ShopTroopManager>();
  if (!screen) return;
  screen->ToggleTab(index);
}
