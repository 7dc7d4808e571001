/*
 * Fills the troop cards from the tables and the player's profile and handles their selection. The
 * list passes its controller to the rows, the rows fill their cards, and the card matching the tab
 * manager's chosen index selects itself. Selecting draws the preview and sends signals that reset
 * and refill the info panel and scroll the list to the card. The profile's star is the owned one;
 * CurStar is the one previewed.
 */
#include "app/menus/Troops/TroopCards.h"

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"
#include "app/framework/Observer.h"
#include "app/framework/ScrollView/DuskveilScrollRect.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/MenuLook.h"
#include "app/menus/Troops/ShopTroopManager.h"
#include "platform/engine/Tweens.h"

using namespace Engine;

const char* ClanName(int clan) {
  static const char* const names[] = {"INFANTRY", "RANGER", "ULTILITY", "CALVARY", "SIEGE"};
  // A number outside 0 to 4 gives an empty name.
  return clan >= 0 && clan < 5 ? names[clan] : "";
}

const char* AttackTypeName(int type) { return type == 1 ? "RANGE" : "MELEE"; }

void TroopUtil::InitTroop(ShopTroopManager* controller, int index) {
  if (!GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists()) return;
  const GameManager& game = *GameManager::Instance();
  Controller = controller;
  Index = index;
  CurStar = controller->CurIndexTroop;
  // The card keeps copies of its records, so it must be initialised again to show a changed
  // profile. An index outside the tables throws.
  TroopInfo = game.TroopNameConfig.TroopInfos.at(static_cast<std::size_t>(index));
  TroopUpgrade = game.TroopUpgradeDriven.StatUpgrades.at(static_cast<std::size_t>(index));
  Stat = CoreGameDataManager::Instance()->DataModel().TroopStats.at(static_cast<std::size_t>(index));
  Level = Stat.Level;
  // A higher star previews the level that reaches it.
  const auto& reach = game.CoreGameConfig.MaxLevelGetStar;
  // With star 1 owned and star 3 previewed, the level becomes reach[2]. A previewed star at or
  // below the owned one keeps the real level.
  if (Stat.Star < CurStar && CurStar - 1 < static_cast<int>(reach.size())) Level = reach[CurStar - 1];
  MaxStar = Stat.Star;
  if (LockIcon) LockIcon->SetActive(!Stat.IsPurchase);
  for (std::size_t s = 0; s < Stars.size(); ++s)
    if (Stars[s]) Stars[s]->Object().SetActive(static_cast<int>(s) < Stat.Star);
  if (LevelTxt) LevelTxt->text = "级别 " + std::to_string(Stat.Level + 1);
  if (NameTxt) NameTxt->text = TroopInfo.TroopPassives.at(Stat.Star).NameTroop;
  if (Icon) MenuLook::ShowPicture(*Icon, game.TroopNameConfig.GetIconTroop(index, Stat.Star));
  // Comes after the fields are loaded, because OnSelected reads Stat, CurStar and Controller.
  if (MainTabManager::InstanceExists() && index == MainTabManager::Instance()->TroopIndexChooses) OnSelected();
  Object().SetActive(true);
}

void TroopUtil::OnSelected() {
  if (!Controller) return;
  if (MainTabManager::InstanceExists()) MainTabManager::Instance()->TroopIndexChooses = Index;
  // A newly selected troop is previewed at its own star; the same card keeps its preview.
  if (Controller->SelectingTroop != this) {
    // The old card is restored while the controller still points to it.
    if (Controller->SelectingTroop) Controller->SelectingTroop->OnDeselect();
    // The controller's star moves too, so the arrows step on from the owned star and not from the
    // last card's preview.
    Controller->CurIndexTroop = Stat.Star;
    CurStar = Stat.Star;
    Level = Stat.Level;
  }
  // Has to be set before the signals below, since the info panel finds its card through the
  // controller.
  Controller->SelectingTroop = this;
  if (Frame) Frame->color = MenuLook::kGold;
  // The card's icon follows the previewed star until another card is chosen.
  if (GameManager::InstanceExists()) {
    const TroopNameConfig& names = GameManager::Instance()->TroopNameConfig;
    if (Icon) MenuLook::ShowPicture(*Icon, names.GetIconTroop(Index, CurStar));
    Controller->UITroop(names.GetModel(Index, CurStar), names.GetPositionShop(Index, CurStar),
                        names.GetSizeShop(Index, CurStar), CurStar);
  }
  // The order matters: the panel returns to its first page, is then filled for the star, and the
  // list scrolls last.
  Observer::CallSignalsWithoutParam(EventID::RESET_TAB_TROOP);
  Observer::CallSignals(EventID::INFO_TROOP, CurStar);
  Observer::CallSignals(EventID::SCROLL_SHOP_TROOP, Index);
}

void TroopUtil::OnDeselect() {
  if (Frame) Frame->color = Color::White();
  // Returns to the owned star's icon, undoing what a preview may have put there.
  if (Icon && GameManager::InstanceExists())
    MenuLook::ShowPicture(*Icon, GameManager::Instance()->TroopNameConfig.GetIconTroop(Index, Stat.Star));
}

void TroopContain::Init(int index) {
  if (GameManager::InstanceExists()) {
    const TroopNameConfig& names = GameManager::Instance()->TroopNameConfig;
    const Sim::Clan clan = names.TroopInfos.at(static_cast<std::size_t>(index)).TroopStatEntity.Class;
    if (IconRace) MenuLook::ShowPicture(*IconRace, names.GetRaceIcon(clan));
    if (RaceTxt) RaceTxt->text = ClanName(static_cast<int>(clan));
  }
  if (Card) Card->InitTroop(Controller, index);
}

void TabTroopContent::OnInit() {
  Ref<TabTroopContent> self(this);
  // Registered before the rows are filled, because the chosen card sends its scroll signal during
  // that filling. A payload that is not an int is ignored.
  Observer::RegisterSignalsObject(EventID::SCROLL_SHOP_TROOP, [self](const std::any& kind) {
    if (self.Exists() && kind.type() == typeid(int)) self->MoveToPack(std::any_cast<int>(kind));
  });
  Object().SetActive(true);
  // The rows need the controller first, as each card reads the previewed star through it.
  for (TroopContain* row : Rows)
    if (row) row->Controller = _controller;
  // A row's position is its troop kind, so the rows must stand in the order of the troop table.
  for (std::size_t k = 0; k < Rows.size(); ++k)
    if (Rows[k]) Rows[k]->Init(static_cast<int>(k));
}

void TabTroopContent::MoveToPack(int index) {
  if (!ScrollBar || index < 0 || index >= static_cast<int>(ValuePos.size())) return;
  // The scroll view is the tween's target, so a new choice replaces a scroll still under way.
  Tween::KillTarget(ScrollBar);
  const float from = ScrollBar->NormalizedPosition().y;
  Ref<EmberholdScrollRect> bar(ScrollBar);
  Tween::To([from] { return from; },
            [bar](float v) {
              // Positions run from 1 for the first row to 0 for the last: kind 1 scrolls to 0.75.
              if (bar.Exists()) bar->SetNormalizedPosition({0, v});
            },
            ValuePos[static_cast<std::size_t>(index)], Duration)
      .SetEase(Tween::Ease::OutCubic)
      .SetTarget(ScrollBar);
}
