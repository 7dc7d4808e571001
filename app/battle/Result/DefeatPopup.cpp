/*
 * Pays the consolation coins as soon as the defeat opens, then leaves the timing to the base
 * class: its countdown shows the forced ad and calls OnForcedAdDone, which opens the
 * recommendation. A watched rewarded video leads to Double, which pays the same sum once more.
 */
#include "app/battle/Result/DefeatPopup.h"

#include "app/battle/Result/RecommendPopup.h"
#include "app/battle/Result/ResultGrants.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/EventID.h"
#include "app/framework/FrontUtils.h"
#include "app/framework/GameManager.h"
#include "app/framework/Observer.h"
#include "app/framework/Popup/PopupIngameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"

void DefeatPopup::ShowPopup() {
  OpenWith(UIAudioType::DEFEAT);
  if (UIADs) UIADs->SetActive(true);
  if (UIHome) UIHome->SetActive(false);
  if (GameManager::InstanceExists()) {
    const int level = GameManager::Instance()->CurLevel;
    const MapModeEntity& row = LevelTable().MapModes.at(static_cast<std::size_t>(level));
    Coin = row.Lose;
    if (CoinTxt) CoinTxt->text = FrontUtils::IntToString(Coin);
    if (LevelTxt) LevelTxt->text = "Level " + FrontUtils::IntToString(level + 1);
    if (CoreGameDataManager::InstanceExists())
      CoreGameDataManager::Instance()->ChangeCoin(Coin, TypeChangeCoin::Add, SourceCoin::Lose);
    GameManager::Instance()->SetupRewardResource(Coin, 0, 0);
    // Runs before the comparison below, so that the retry is judged on stamina already refilled by
    // the clock.
    InitStamina();
    const bool covered =
        !CoreGameDataManager::InstanceExists() || CoreGameDataManager::Instance()->DataModel().Stamina >= row.Stamina;
    if (BtnPlayAgain) {
      BtnPlayAgain->interactable = covered;
      if (BtnPlayAgain->targetGraphic) BtnPlayAgain->targetGraphic->grey = !covered;
    }
    TintWatchButton();
  }
  LayoutStripes(50);
}

void DefeatPopup::NextLevel() { Observer::CallSignalsWithoutParam(EventID::NEXT_LEVEL); }

void DefeatPopup::OnForcedAdDone() {
  // Without a manager no recommendation can open, and its closing is what otherwise fades the
  // buttons back in.
  if (!PopupIngameManager::InstanceExists()) return FadeButton();
  // The manager is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
  // while captures would die with this temporary lambda.
  [](PopupIngameManager& manager) -> Tasks::Task<> {
    try {
      co_await manager.ShowPopup<RecommendPopup>(PUType::RECOMMEND, ParentType::MIDDLE);
    } catch (const std::exception& e) {
      Engine::Log::Error(std::string("the recommendation did not open: ") + e.what());
    }
  }(*PopupIngameManager::Instance());
}

void DefeatPopup::Double() {
  ShowDoubled();
  // With Coin at 50 the text runs from 50 to 100, but only 50 is added below, because ShowPopup
  // has already paid the first 50.
  CountUp(CoinTxt, Coin, 2 * Coin);
  if (CoreGameDataManager::InstanceExists())
    CoreGameDataManager::Instance()->ChangeCoin(Coin, TypeChangeCoin::Add, SourceCoin::Lose);
  if (GameManager::InstanceExists()) GameManager::Instance()->SetupRewardResource(Coin, 0, 0);
}
