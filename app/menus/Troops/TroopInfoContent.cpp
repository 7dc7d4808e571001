/*
 * Fills the troop screen's info panel for the selected card and runs its sliding pages and its
 * buttons. Opening it registers two signals, one that returns to the first page and one that
 * refills the panel for a star. The card is looked up through the controller each time and not
 * stored, so the panel follows the selection. The purchase part shows one offer at a time, chosen
 * from the profile, the deck slot and the map progress.
 */
#include "app/menus/Troops/TroopInfoContent.h"

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/GameManager.h"
#include "app/framework/Observer.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/MenuLook.h"
#include "app/menus/Troops/ShopTroopManager.h"
#include "app/menus/Troops/TroopCards.h"
#include "app/progression/StatFormulas.h"
#include "platform/engine/Tweens.h"

using namespace Engine;

namespace {

const Color kShort(1.0f, 0.36f, 0.3f), kEnough(0.45f, 0.95f, 0.45f), kPlain = Color::White();

// Null both without a controller and without a chosen card, so callers need a single check.
const TroopUtil* Selected(const ShopTroopManager* controller) {
  return controller ? controller->SelectingTroop : nullptr;
}

}  // namespace

void TroopInfoContent::DoOnEnable() {
  Ref<TroopInfoContent> self(this);
  // The handler outlives this call, so it holds a checked reference and does nothing once the
  // panel is gone.
  Observer::RegisterSignalsObject(EventID::INFO_TROOP, [self](const std::any& star) {
    if (self.Exists() && star.type() == typeid(int)) self->SetupInfoTroop(std::any_cast<int>(star));
  });
  Observer::RegisterSignalsWithoutParam(EventID::RESET_TAB_TROOP, [self] {
    if (self.Exists()) self->ResetTab();
  });
  InfoContentBase::DoOnEnable();
  ResetTab();
  // The list selects its card before the panel shows: fill for it now.
  if (const TroopUtil* card = Selected(Controller)) SetupInfoTroop(card->CurStar);
}

void TroopInfoContent::OnDodisable() {
  InfoContentBase::OnDodisable();
  // Hides the pages as well; DoOnEnable turns the first one on again through ResetTab.
  for (Page& page : TabContains)
    if (page.Tab) page.Tab->SetActive(false);
}

void TroopInfoContent::ResetTab() { ShowPage(0); }

void TroopInfoContent::ShowPage(int index) {
  CurIndex = index;
  for (std::size_t i = 0; i < TabContains.size(); ++i) {
    Page& page = TabContains[i];
    const bool shown = static_cast<int>(i) == index;
    if (page.Tab) {
      page.Tab->SetActive(shown);
      // A slide leaves the outgoing page one width to the side, so each page is put back to the
      // middle here.
      page.Tab->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    }
    if (page.Switch) page.Switch->sprite = LayoutSprite(shown ? "art/menu/page-on.png" : "art/menu/page-off.png");
  }
  // Refills from the card, since the selection may have changed since the last page was shown.
  if (const TroopUtil* card = Selected(Controller)) FillPages(*card);
}

void TroopInfoContent::OnSwipe(float distance) {
  // CurIndex changes only when a slide ends, so a second swipe before that would start from the
  // wrong page.
  if (sliding_) return;
  // Dragging right brings the previous page and dragging left the next; a swipe shorter than PosX
  // does nothing.
  if (distance >= PosX)
    Switch(-1);
  else if (distance <= -PosX)
    Switch(+1);
}

void TroopInfoContent::Switch(int Right) {
  const int target = CurIndex + Right;
  // The pages do not wrap round: a step past either end is ignored.
  if (target < 0 || target >= static_cast<int>(TabContains.size())) return;
  GameObject* out = TabContains[static_cast<std::size_t>(CurIndex)].Tab;
  GameObject* in = TabContains[static_cast<std::size_t>(target)].Tab;
  // With a page object missing there is nothing to slide, so the target is shown directly.
  if (!out || !in) return ShowPage(target);
  sliding_ = true;
  in->SetActive(true);
  auto* inRect = in->GetComponent<RectTransform>();
  // The new page starts one width away on the side it comes from, and both pages travel the same
  // distance. For Right = 1 it starts at +Width while the old one leaves for -Width.
  inRect->SetAnchoredPosition({Width * static_cast<float>(Right), 0});
  DoAnchorPos(*out->GetComponent<RectTransform>(), {-Width * static_cast<float>(Right), 0}, DurationScroll)
      .SetTarget(this);
  Ref<TroopInfoContent> self(this);
  // The slide's end unlocks swiping, and ShowPage then hides the old page and stores the new
  // index.
  DoAnchorPos(*inRect, {0, 0}, DurationScroll).SetTarget(this).OnComplete([self, target] {
    if (!self.Exists()) return;
    self->sliding_ = false;
    self->ShowPage(target);
  });
}

void TroopInfoContent::SetupInfoTroop(int CurStar) {
  const TroopUtil* card = Selected(Controller);
  if (!card || !GameManager::InstanceExists()) return;
  const GameManager& game = *GameManager::Instance();
  const TroopStatEntity& e = card->TroopInfo.TroopStatEntity;
  for (std::size_t s = 0; s < Stars.size(); ++s)
    if (Stars[s])
      Stars[s]->sprite =
          LayoutSprite(static_cast<int>(s) < CurStar ? "art/icons/star.png" : "art/icons/star-empty.png");
  // The level shown is the owned one; the power follows the previewed star.
  const auto& reach = game.CoreGameConfig.MaxLevelGetStar;
  // Follows the card's own rule: with star 2 owned and star 4 previewed, the power is taken at
  // level reach[3]; otherwise at the owned level.
  const int power = card->Stat.Star < CurStar && CurStar - 1 < static_cast<int>(reach.size())
                        ? reach[static_cast<std::size_t>(CurStar - 1)]
                        : card->Stat.Level;
  if (LevelTxt) LevelTxt->text = std::to_string(card->Stat.Level + 1);
  if (PowerTxt) PowerTxt->text = std::to_string(MyMathFrontUtility::PowerAt(game.CoreGameConfig, e, power));
  // The name is that of the previewed star; a star beyond the table throws.
  if (NameTroop) NameTroop->text = card->TroopInfo.TroopPassives.at(static_cast<std::size_t>(CurStar)).NameTroop;
  SetupPurchase(*card);
  FillPages(*card);
}

void TroopInfoContent::SetupPurchase(const TroopUtil& card) {
  if (!CoreGameDataManager::InstanceExists() || !GameManager::InstanceExists()) return;
  const CoreGameData& profile = CoreGameDataManager::Instance()->DataModel();
  const CoreGameConfig& core = GameManager::Instance()->CoreGameConfig;
  // Everything is switched off first, because each case below turns on only its own parts and
  // returns.
  for (GameObject* part : {UnlockAtLevel, Select, Currency, Currency_2})
    if (part) part->SetActive(false);
  if (Upgrade) Upgrade->Object().SetActive(false);
  if (Purchase) Purchase->Object().SetActive(false);
  const StatUpgrade& row = card.TroopUpgrade;
  if (card.Stat.IsPurchase) {
    const int slot = MainTabManager::InstanceExists() ? MainTabManager::Instance()->ConstructIndexChooses : 0;
    // -1 marks an empty deck slot. A bought troop is then offered for that slot, and its upgrade
    // is shown only when the slot is taken or out of range.
    if (slot >= 0 && slot < static_cast<int>(profile.Deck.size()) &&
        profile.Deck[static_cast<std::size_t>(slot)] == -1) {
      if (Select) Select->SetActive(true);
      return;
    }
    if (!Upgrade) return;
    Upgrade->Object().SetActive(true);
    // At the top level the button stays visible but cannot be pressed.
    Upgrade->interactable = card.Stat.Level < core.MaxLevelTroop;
    // The level is also the index of the next price, so this check comes before the lookup. With
    // 10 prices, level 9 still has one and level 10 shows Max.
    if (card.Stat.Level >= core.MaxLevelTroop || card.Stat.Level >= row.CoinUpgrade.size()) {
      if (Currency) Currency->SetActive(true);
      if (CoinUpgradeOnlyTxt) {
        CoinUpgradeOnlyTxt->text = "Max";
        CoinUpgradeOnlyTxt->color = kShort;
      }
      return;
    }
    const int coin = row.CoinUpgrade[card.Stat.Level];
    // A missing gem price counts as 0, which leads to the layout with coins alone.
    const int gem = card.Stat.Level < row.GemUpgrade.size() ? row.GemUpgrade[card.Stat.Level] : 0;
    const Color coinColour = profile.Coin < coin ? kShort : kPlain;
    if (gem != 0) {
      if (Currency_2) Currency_2->SetActive(true);
      if (GemUpgradeTxt) {
        GemUpgradeTxt->text = std::to_string(gem);
        GemUpgradeTxt->color = profile.Gem >= gem ? kEnough : kShort;
      }
    } else if (Currency) {
      Currency->SetActive(true);
    }
    // Both coin texts are written, so the figure is right whichever of the two price layouts is
    // on.
    for (Text* price : {CoinUpgradeTxt, CoinUpgradeOnlyTxt})
      if (price) {
        price->text = std::to_string(coin);
        price->color = coinColour;
      }
    return;
  }
  // Without map progress the player counts as being at level 0, so only troops that unlock there
  // can be bought.
  const int frontier = MapModeDataManager::InstanceExists() ? MapModeDataManager::Instance()->DataModel().CurLevel : 0;
  if (frontier < row.UnlockAtLevel) {
    if (UnlockAtLevel) UnlockAtLevel->SetActive(true);
    if (UnlockAtLevelTxt) UnlockAtLevelTxt->text = "级别 " + std::to_string(row.UnlockAtLevel + 1);
    return;
  }
  if (Purchase) Purchase->Object().SetActive(true);
  if (CoinPurchaseTxt) {
    CoinPurchaseTxt->text = std::to_string(row.PurchaseCost);
    // Too few coins turn the price red; the button stays in place.
    CoinPurchaseTxt->color = profile.Coin < row.PurchaseCost ? kShort : kPlain;
  }
}

// Only the page shown is filled; the others fill when they slide in.
void TroopInfoContent::FillPages(const TroopUtil& card) {
  if (!GameManager::InstanceExists()) return;
  const GameManager& game = *GameManager::Instance();
  const TroopStatEntity& e = card.TroopInfo.TroopStatEntity;
  // Each call writes the facts, the bars and the passives alike, whatever page CurIndex names.
  Facts.Fill(game.TroopNameConfig, e);

  // The card's Level already belongs to the previewed star, so the bars follow the arrows.
  const auto cur = MyMathFrontUtility::GetCurrentValueStat(e, card.Level);
  const auto max = MyMathFrontUtility::GetMaxValueStat(game.MaxStatConfig, e, card.Level);
  const auto star = MyMathFrontUtility::GetStar(game.MaxStatConfig, e, card.Level);
  // A limit of 0 gives an empty bar instead of a division by zero; 30 of 120 fills 0.25. The final
  // 0 hides the gain figure.
  for (std::size_t i = 0; i < Bars.size(); ++i)
    if (Bars[i]) Bars[i]->FillImg(kTroopStatNames[i], max[i] > 0 ? cur[i] / max[i] : 0, star[i], cur[i], 0);

  const auto& passives = card.TroopInfo.TroopPassives;
  const std::size_t s = static_cast<std::size_t>(card.CurStar);
  // The star is the direct index of its passive, with star 0 at entry 0; a star beyond the table
  // leaves the texts as they were.
  if (s < passives.size()) {
    const bool none = passives[s].NamePassive.empty();
    if (IconPassive)
      MenuLook::ShowPicture(*IconPassive, passives[s].IconPassive.empty() ? nullptr : &passives[s].IconPassive);
    if (NamePassive) NamePassive->text = none ? "No passive yet" : passives[s].NamePassive;
    if (Description)
      Description->text = none ? "Its first passive comes with the next star." : passives[s].Descriptions;
  }
  const auto& reach = game.CoreGameConfig.MaxLevelGetStar;
  // reach[s] is the level that brings star s + 1. At star 2 the next part needs passives[3] and
  // reach[2], and is hidden if either is missing.
  const bool hasNext = s + 1 < passives.size() && s < reach.size();
  if (NextPassive) NextPassive->SetActive(hasNext);
  if (!hasNext) return;
  if (NameNextPassive) NameNextPassive->text = passives[s + 1].NamePassive;
  if (NextDescription) NextDescription->text = passives[s + 1].Descriptions;
  if (UnlockAtLevelNext) UnlockAtLevelNext->text = "级别 " + std::to_string(reach[s] + 1);
}

void TroopInfoContent::OpenPopupUpgrade() {
  if (MainTabManager::InstanceExists()) MainTabManager::Instance()->OpenByKind(PUType::UPGRADE);
}

void TroopInfoContent::OpenSelectTroop() {
  const TroopUtil* card = Selected(Controller);
  if (!card || !CoreGameDataManager::InstanceExists() || !MainTabManager::InstanceExists()) return;
  MainTabManager& tabs = *MainTabManager::Instance();
  // Puts the card's troop kind into the slot that was chosen before the shop opened.
  CoreGameDataManager::Instance()->SetDeck(tabs.ConstructIndexChooses, card->Index);
  // Raised before Close, which returns to the main menu at once; afterwards would be too late for
  // the menu's opening.
  tabs.DoFxSelectTroop = true;
  if (Controller) Controller->Close();
}
