/*
 * Fills the popup from the chosen troop's record and the config tables, and runs its two trades.
 * DoBeforeShowPopup picks the troop and calls InitUI, which also sets isUpgradeStar; DoUpgrade
 * relies on that flag to choose between an effect in place and the confirmation popup. Both trades
 * hand their verdict to LeadToShop first, so a shortage ends there. After an upgrade ActiveFx
 * blocks another one until DoUpdate has counted two seconds.
 */
#include "app/framework/ResourceManagement/PlayClip.h"
#include "app/menus/Troops/UpgradePopup.h"

#include "app/framework/Confirm/ConfirmPopup.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/GameManager.h"
#include "app/framework/Observer.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/Troops/ShopTroopManager.h"
#include "app/menus/Troops/TroopTrades.h"
#include "app/progression/StatFormulas.h"
#include "platform/engine/Time.h"

using namespace Engine;

namespace {

const Color kShort(1.0f, 0.36f, 0.3f), kEnough(0.45f, 0.95f, 0.45f), kPlain = Color::White();

// Writes the amount in the warning colour when the player can't pay it, else in the given colour.
// A missing text is skipped, so a layout may leave a price out.
void Price(Text* text, int amount, bool enough, Color enoughColour = kPlain) {
  if (!text) return;
  text->text = std::to_string(amount);
  text->color = enough ? enoughColour : kShort;
}

void Show(GameObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

// Clears what an earlier showing may have left behind, such as a running effect or locked buttons,
// then picks the troop. CurTroop has to be set before InitUI, which reads everything through it.
void UpgradePopup::DoBeforeShowPopup(std::function<void()> Callback) {
  Show(UpgradeFx, false);
  ActiveFx = false;
  TimeActive = 0;
  if (UpgradeBtn) UpgradeBtn->interactable = true;
  if (btnCloseBG) btnCloseBG->interactable = true;
  if (MainTabManager::InstanceExists()) CurTroop = MainTabManager::Instance()->TroopIndexChooses;
  // Levels are stored from 0 and shown from 1, so a MaxLevelTroop of 9 prints 10.
  if (MaxLevelTxt && GameManager::InstanceExists())
    MaxLevelTxt->text = std::to_string(GameManager::Instance()->CoreGameConfig.MaxLevelTroop + 1);
  InitUI();
  ScalePopup::DoBeforeShowPopup(std::move(Callback));
}

// Redraws everything from the stored profile, so it can be called again after a trade. An unknown
// kind or star throws from at() before any part of the popup is changed.
void UpgradePopup::InitUI() {
  if (!GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists()) return;
  const GameManager& game = *GameManager::Instance();
  const CoreGameData& profile = CoreGameDataManager::Instance()->DataModel();
  const CoreGameConfig& core = game.CoreGameConfig;
  const std::size_t kind = static_cast<std::size_t>(CurTroop);
  const TroopStat troop = profile.TroopStats.at(kind);
  const TroopMenuInfo& info = game.TroopNameConfig.TroopInfos.at(kind);
  const TroopPassive& look = info.TroopPassives.at(troop.Star);
  const StatUpgrade& row = game.TroopUpgradeDriven.StatUpgrades.at(kind);
  const TroopStatEntity& e = info.TroopStatEntity;

  // The end of the coin price list counts as the top too: with 9 prices, level 8 is the last that
  // can be raised. This also keeps the unchecked CoinUpgrade index below within range.
  const bool top = troop.Level >= core.MaxLevelTroop || troop.Level >= row.CoinUpgrade.size();
  isUpgradeStar = false;
  Show(NextlevelObj, !top);
  Show(NextPowerObj, !top);
  Show(MaxLevelObj, top);
  Show(MaxPowerObj, top);
  Show(MaxLevelBtn, top);
  Show(Currency, false);
  Show(Currency_2, false);
  // Together with the badge exactly one of three shows: the badge at the top, otherwise upgrade
  // for an owned troop or purchase for one not yet owned. The layout puts them in the same spot
  // and depends on this.
  if (UpgradeBtn) UpgradeBtn->Object().SetActive(!top && troop.IsPurchase);
  if (PurchaseBtn) PurchaseBtn->Object().SetActive(!top && !troop.IsPurchase);
  if (!top && troop.IsPurchase) {
    const int coin = row.CoinUpgrade[troop.Level];
    // The gem list may be shorter than the coin list; a missing entry costs no gems and makes this
    // a plain coin step.
    const int gem = troop.Level < row.GemUpgrade.size() ? row.GemUpgrade[troop.Level] : 0;
    isUpgradeStar = gem != 0;
    Show(isUpgradeStar ? Currency_2 : Currency, true);
    Price(isUpgradeStar ? UpgradeCoinTxt : UpgradeCoinOnlyTxt, coin, profile.Coin >= coin);
    if (isUpgradeStar) Price(UpgradeGemTxt, gem, profile.Gem >= gem, kEnough);
  } else if (!top) {
    Price(PurchaseCoinTxt, row.PurchaseCost, profile.Coin >= row.PurchaseCost);
  }

  if (Icon) {
    const TroopNameConfig& names = game.TroopNameConfig;
    const MenuVector at = names.GetPositionShop(CurTroop, troop.Star), size = names.GetSizeShop(CurTroop, troop.Star);
    Icon->Stand(names.GetModel(CurTroop, troop.Star), {at.x * ModelScale, at.y * ModelScale},
                {size.x * ModelScale, size.y * ModelScale});
  }
  if (NameTroopTxt) NameTroopTxt->text = look.NameTroop;
  // A kind not bought yet shows 0 -> 1.
  const int shown = troop.IsPurchase ? troop.Level + 1 : troop.Level;
  if (CurLevelTxt) CurLevelTxt->text = std::to_string(shown);
  if (NextLevelTxt) NextLevelTxt->text = std::to_string(shown + 1);
  const int now = MyMathFrontUtility::PowerAt(core, e, troop.Level);
  // Computed at the top level as well, where the block that holds it is hidden.
  const int next = MyMathFrontUtility::PowerAt(core, e, troop.Level + 1);
  for (Text* power : {CurPowerTxt, MaxPowerTxt})
    if (power) power->text = std::to_string(now);
  if (NextPowerTxt) NextPowerTxt->text = std::to_string(next);

  Facts.Fill(game.TroopNameConfig, e);

  const auto cur = MyMathFrontUtility::GetCurrentValueStat(e, troop.Level);
  const auto after = MyMathFrontUtility::GetCurrentValueStat(e, troop.Level + 1);
  const auto max = MyMathFrontUtility::GetMaxValueStat(game.MaxStatConfig, e, troop.Level);
  const auto star = MyMathFrontUtility::GetStar(game.MaxStatConfig, e, troop.Level);
  for (std::size_t i = 0; i < Stats.size(); ++i) {
    if (!Stats[i]) continue;
    // An unowned troop or one at the top shows no gain, even though the next level's values were
    // computed.
    const float gain = !troop.IsPurchase || top ? 0 : after[i] - cur[i];
    // A stat whose maximum is 0 gets an empty bar instead of a division by zero.
    Stats[i]->FillImg(kTroopStatNames[i], max[i] > 0 ? cur[i] / max[i] : 0, star[i], cur[i], gain);
  }
}

// Handles just the two shortages. Every other verdict, Done as well as a refusal for another
// reason, returns false, so callers still have to test for Done.
bool UpgradePopup::LeadToShop(Progression::Trade verdict) {
  PUType shortage;
  if (verdict == Progression::Trade::NotEnoughGem)
    shortage = PUType::OUT_OF_GEM;
  else if (verdict == Progression::Trade::NotEnoughCoin)
    shortage = PUType::OUT_OF_COIN;
  else
    return false;
  // Closes this popup before the shortage popup opens, because ClosePopup looks at which popup is
  // on top.
  ClosePopup();
  if (MainTabManager::InstanceExists()) MainTabManager::Instance()->OpenByKind(shortage);
  return true;
}

// The store decides on the profile as it stands; a shortage charges nothing.
void UpgradePopup::DoUpgrade() {
  if (ActiveFx || !GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists()) return;
  const GameManager& game = *GameManager::Instance();
  // Keeps the kind of step being paid for, since InitUI sets isUpgradeStar anew for the level that
  // follows.
  const bool star = isUpgradeStar;
  const Progression::Trade verdict =
      TroopTrades::LevelUp(*CoreGameDataManager::Instance(), game.CoreGameConfig,
                           game.TroopUpgradeDriven.StatUpgrades.at(static_cast<std::size_t>(CurTroop)), CurTroop);
  if (LeadToShop(verdict) || verdict != Progression::Trade::Done) return;
  Play("audio/ui/upgrade.wav");
  Observer::CallSignalsWithoutParam(EventID::_0_UPDATERESOURCES);
  if (UpgradeBtn) UpgradeBtn->interactable = false;
  if (btnCloseBG) btnCloseBG->interactable = false;
  // Starts the two-second lock in DoUpdate, which also frees both buttons again.
  ActiveFx = true;
  if (star)
    OpenConfirm();
  else
    Show(UpgradeFx, true);
  // Shows the new level, power and next price while the buttons are still locked.
  InitUI();
}

void UpgradePopup::ShowPopupConfirm() {
  if (!GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists()) return;
  // Without map data the frontier is 0, the start of the campaign, and the purchase rule decides
  // on that.
  const int frontier = MapModeDataManager::InstanceExists() ? MapModeDataManager::Instance()->DataModel().CurLevel : 0;
  const Progression::Trade verdict =
      TroopTrades::Buy(*CoreGameDataManager::Instance(),
                       GameManager::Instance()->TroopUpgradeDriven.StatUpgrades.at(static_cast<std::size_t>(CurTroop)),
                       frontier, CurTroop);
  if (LeadToShop(verdict) || verdict != Progression::Trade::Done) return;
  // Unlike a star upgrade, a purchase closes this popup before the confirmation opens. CurTroop
  // keeps its value, so OpenConfirm can still pass it on.
  ClosePopup();
  Observer::CallSignalsWithoutParam(EventID::_0_UPDATERESOURCES);
  OpenConfirm();
}

// The confirmation celebrates the troop and puts a new one into the chosen empty slot.
void UpgradePopup::OpenConfirm() {
  if (!MainTabManager::InstanceExists()) return;
  MainTabManager& tabs = *MainTabManager::Instance();
  // The confirmation takes its troop and slot from these static fields, so they are set before it
  // is opened.
  ConfirmPopup::TroopIndexChooses = CurTroop;
  ConfirmPopup::ConstructIndexChooses = tabs.ConstructIndexChooses;
  tabs.OpenByKind(PUType::CONFIRM);
}

// The base closes first, so the troop screen can be the top popup by the time it is looked up. If
// it is, it goes back to its first tab.
void UpgradePopup::ClosePopup() {
  ScalePopup::ClosePopup();
  if (!MainTabManager::InstanceExists() || !MainTabManager::Instance()->PopupManager) return;
  if (auto* screen = MainTabManager::Instance()->PopupManager->GetPUTop<ShopTroopManager>()) screen->ToggleTab(0);
}

// Idle unless an upgrade set ActiveFx. Frame times add up to two seconds, then the buttons are
// freed, the effect is hidden and the timer returns to 0 for the next upgrade.
void UpgradePopup::DoUpdate() {
  if (!ActiveFx) return;
  TimeActive += Time::DeltaTime();
  if (TimeActive < 2) return;
  if (UpgradeBtn) UpgradeBtn->interactable = true;
  if (btnCloseBG) btnCloseBG->interactable = true;
  ActiveFx = false;
  TimeActive = 0;
  Show(UpgradeFx, false);
}

void UpgradePopup::Play(const char* clip) { PlayClipOn(Sounds, clip, "upgrade"); }
