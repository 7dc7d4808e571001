/*
 * Shows the base's current and next figures and runs the purchase of a step. InitUI redraws
 * everything from the profile and records whether the coins fall short; DoUpgrade acts on that
 * record, buys, and redraws with the new level. A successful step then starts a timed lock, which
 * DoUpdate counts down and lifts.
 */
#include "app/menus/Base/UpgradeBasePopup.h"

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"
#include "app/framework/Observer.h"
#include "app/menus/Base/BaseGoldRows.h"
#include "app/menus/Base/BaseLook.h"
#include "app/menus/Base/BaseUpgrade.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/MenuAudio.h"
#include "platform/engine/Time.h"

// Clears what an earlier showing may have left. Closing during the effect drops ActiveFx, after
// which DoUpdate no longer unlocks the buttons, so the unlock here is needed.
void UpgradeBasePopup::DoBeforeShowPopup(std::function<void()> Callback) {
  if (UpgradeFx) UpgradeFx->SetActive(false);
  SetLocked(false);
  TimeActive = 0;
  ActiveFx = false;
  if (MaxLevelTxt) MaxLevelTxt->text = "Level " + std::to_string(Progression::TopBaseLevelShown);
  InitUI();
  ScalePopup::DoBeforeShowPopup(std::move(Callback));
}

void UpgradeBasePopup::InitUI() {
  if (!GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists()) return;
  const GameManager& game = *GameManager::Instance();
  const CoreGameData& profile = CoreGameDataManager::Instance()->DataModel();
  const int level = profile.LevelBase;
  const bool top = Progression::BaseAtTop(level);
  // Reset up front because the top-level branch returns before any price is checked.
  IsNotEnoughCoin = false;
  for (Engine::GameObject* next : {NextlevelObj, NextPowerObj})
    if (next) next->SetActive(!top);
  for (Engine::GameObject* max : {MaxLevelObj, MaxPowerObj, MaxLevelBtn})
    if (max) max->SetActive(top);
  if (UpgradeBtn) UpgradeBtn->Object().SetActive(!top);
  // At the top the top blocks take the rows whole.
  for (Engine::Text* now : {CurLevelTxt, CurPowerTxt})
    if (now) now->Object().SetActive(!top);
  if (Model) BaseLook::ShowModel(*Model, game.TroopNameConfig, level);

  // May throw when the battle rules cannot be read, after the blocks above have already been
  // switched.
  const std::vector<int32_t>& gold = BaseGoldFigures();
  const Progression::BaseFigures now = Progression::PopupFigures(game.FountainConfig, gold, level);
  if (CurPowerTxt) CurPowerTxt->text = std::to_string(now.Power);
  if (MaxPowerTxt) MaxPowerTxt->text = std::to_string(now.Power);
  if (CurLevelTxt) CurLevelTxt->text = BaseLook::LevelText(level);
  if (top) {
    for (std::size_t i = 0; i < Stats.size(); ++i) Stats[i].Show(now.Fill[i], now.Value[i], 0);
    return;
  }
  // Level + 1 is a real level here, since the top has returned above.
  const Progression::BaseFigures next = Progression::PopupFigures(game.FountainConfig, gold, level + 1);
  if (NextPowerTxt) NextPowerTxt->text = std::to_string(next.Power);
  if (NextLevelTxt) NextLevelTxt->text = BaseLook::LevelText(level + 1);
  // The gain is the difference of the two levels: 120 now and 150 next show "120" and "+30".
  for (std::size_t i = 0; i < Stats.size(); ++i) Stats[i].Show(now.Fill[i], now.Value[i], next.Value[i] - now.Value[i]);
  if (UpgradeCoinTxt)
    IsNotEnoughCoin =
        BaseLook::ShowPrice(*UpgradeCoinTxt, Progression::BaseUpgradePrice(game.CoreGameConfig, level), profile.Coin);
}

void UpgradeBasePopup::DoUpgrade() {
  // ActiveFx refuses a second purchase while the effect of the first still runs.
  if (ActiveFx || !GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists()) return;
  // This is the shortage found by the last InitUI; BuyBaseLevel judges the profile afresh below.
  if (IsNotEnoughCoin) {
    // Closes first, so the out-of-coin popup does not open on top of this one.
    ClosePopup();
    if (MainTabManager::InstanceExists()) MainTabManager::Instance()->OpenByKind(PUType::OUT_OF_COIN);
    return;
  }
  const Progression::BaseStep step =
      BuyBaseLevel(*CoreGameDataManager::Instance(), GameManager::Instance()->CoreGameConfig);
  if (step != Progression::BaseStep::Done) {
    InitUI();  // the profile changed under the popup: show it as it stands
    return;
  }
  MenuAudio::Play(MenuSound::REWARD);
  Observer::CallSignalsWithoutParam(EventID::_0_UPDATERESOURCES);
  SetLocked(true);
  ActiveFx = true;
  TimeActive = 0;
  if (UpgradeFx) UpgradeFx->SetActive(true);
  // Redraws after the purchase, so the new level, the next price and perhaps the top badge show
  // while the effect plays. InitUI leaves the lock alone.
  InitUI();
}

void UpgradeBasePopup::ClosePopup() {
  ActiveFx = false;
  ScalePopup::ClosePopup();
}

void UpgradeBasePopup::DoUpdate() {
  if (!ActiveFx) return;
  // Real time, so the lock runs out even when game time is slowed or stopped.
  TimeActive += Engine::Time::UnscaledDeltaTime();
  if (TimeActive < LockSeconds) return;
  SetLocked(false);
  ActiveFx = false;
  TimeActive = 0;
  if (UpgradeFx) UpgradeFx->SetActive(false);
}

// Locks closing along with buying, so the effect cannot be cut short from the popup's own buttons.
void UpgradeBasePopup::SetLocked(bool locked) {
  if (UpgradeBtn) UpgradeBtn->interactable = !locked;
  if (btnCloseBG) btnCloseBG->interactable = !locked;
}
