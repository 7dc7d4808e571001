/*
 * Shows a victory and pays for it. ShowPopup opens the popup and hides both currency rows, then
 * OnVictory works out the outcome, fills in the texts, turns one row on and hands the outcome to
 * GrantVictory. The amounts stay in Coin and Gem because Double later needs them.
 */
#include "app/battle/Result/VictoryPopup.h"

#include "app/battle/Result/ResultGrants.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/FrontUtils.h"
#include "app/framework/GameManager.h"

void VictoryPopup::ShowPopup() {
  OpenWith(UIAudioType::VICTORY);
  // With no game manager OnVictory is skipped, and both rows stay hidden rather than showing unset
  // amounts.
  if (Curreny_1) Curreny_1->SetActive(false);
  if (Curreny_2) Curreny_2->SetActive(false);
  if (GameManager::InstanceExists()) {
    OnVictory();
    TintWatchButton();
    InitStamina();
  }
  LayoutStripes(50);
}

void VictoryPopup::OnVictory() {
  const int level = GameManager::Instance()->CurLevel;
  // The frontier is read here, ahead of GrantVictory, so a first clear is judged by the campaign
  // as it stood before this win.
  const VictoryOutcome outcome = Tutorial ? TutorialVictory(level, CampaignFrontier(), LevelTable())
                                          : CampaignVictory(level, CampaignFrontier(), LevelTable());
  Coin = outcome.coins;
  Gem = outcome.gems;
  const std::string coins = FrontUtils::IntToString(Coin);
  if (CoinTxt) CoinTxt->text = coins;
  if (Coin_2Currency_Txt) Coin_2Currency_Txt->text = coins;
  if (GemTxt) GemTxt->text = FrontUtils::IntToString(Gem);
  if (LevelTxt)
    LevelTxt->text =
        Tutorial ? "边境守住了 The border holds" : "Level " + FrontUtils::IntToString(level + 1) + " cleared";
  const bool withGems = Gem != 0;
  if (Curreny_1) Curreny_1->SetActive(!withGems);
  if (Curreny_2) Curreny_2->SetActive(withGems);
  GrantVictory(outcome);
}

void VictoryPopup::Double() {
  ShowDoubled();
  if (Gem != 0) CountUp(GemTxt, Gem, 2 * Gem);
  CountUp(CoinTxt, Coin, 2 * Coin);
  CountUp(Coin_2Currency_Txt, Coin, 2 * Coin);
  if (CoreGameDataManager::InstanceExists()) {
    CoreGameDataManager& profile = *CoreGameDataManager::Instance();
    // The victory already paid the amounts once, so only the same amount is added again: for 100
    // coins the text counts from 100 to 200 while the profile gains another 100.
    profile.ChangeGem(Gem);
    profile.ChangeCoin(Coin, TypeChangeCoin::Add, SourceCoin::Win);
  }
  if (GameManager::InstanceExists()) GameManager::Instance()->SetupRewardResource(Coin, Gem, 0);
}
