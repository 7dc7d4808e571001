/*
 * Refreshes the troop screen's base panel from the saved profile and the game's configs, and opens
 * the upgrade popup. Nothing is cached between showings: when the popup closes, the tab is toggled
 * again, so the level and coins are read anew.
 */
#include "app/menus/Base/BaseWallInfoContent.h"

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"
#include "app/menus/Base/BaseLook.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/Troops/ShopTroopManager.h"
#include "app/progression/BaseRules.h"

void BaseWallInfoContent::DoOnEnable() {
  // Switched on before the manager check, so the panel appears even when there is no data to fill
  // it.
  Object().SetActive(true);
  if (!GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists()) return;
  const GameManager& game = *GameManager::Instance();
  const CoreGameData& profile = CoreGameDataManager::Instance()->DataModel();
  const int level = profile.LevelBase;
  const bool top = Progression::BaseAtTop(level);
  // Exactly one of badge and button shows, as they share one place.
  if (Max) Max->SetActive(top);
  if (UpgradeBtn) UpgradeBtn->SetActive(!top);
  const Progression::BaseFigures figures = Progression::PanelFigures(game.FountainConfig, level);
  if (PowerTxt) PowerTxt->text = std::to_string(figures.Power);
  if (LevelTxt) LevelTxt->text = BaseLook::LevelText(level);
  if (Controller && Controller->BaseModel) BaseLook::ShowModel(*Controller->BaseModel, game.TroopNameConfig, level);
  // Zero value and gain, since this panel shows fills alone.
  for (std::size_t i = 0; i < Stats.size(); ++i) Stats[i].Show(figures.Fill[i], 0, 0);
  // The shortage answer is dropped here: it only colours the price, and the popup can be opened
  // without enough coins.
  if (CoinTxt) BaseLook::ShowPrice(*CoinTxt, Progression::BaseUpgradePrice(game.CoreGameConfig, level), profile.Coin);
}

void BaseWallInfoContent::Upgrade() {
  if (MainTabManager::InstanceExists() && MainTabManager::Instance()->HasRow(PUType::UPGRADE_BASE))
    // The whole tab again, with the level the popup left.
    MainTabManager::Instance()->PopupManager->ShowPopup<PopupBase>(PUType::UPGRADE_BASE, ParentType::PU,
                                                                   [self = Engine::Ref<BaseWallInfoContent>(this)] {
                                                                     if (!self.Exists()) return;
                                                                     if (self->Controller)
                                                                       self->Controller->ToggleTab(2);
                                                                     else
                                                                       self->DoOnEnable();
                                                                   });
}
