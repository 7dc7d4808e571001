/*
 * Runs the tutorial's victory from its first frame: it starts the button fade, plays the sound,
 * then works out the outcome, shows its coins and grants it. Home only sends the signal to go
 * back.
 */
#include "app/battle/Result/VictoryPopupTutorial.h"

#include "app/battle/BattlePopups.h"
#include "app/battle/Result/ResultGrants.h"
#include "app/battle/Result/ResultPopup.h"
#include "app/framework/EventID.h"
#include "app/framework/FrontUtils.h"
#include "app/framework/GameManager.h"
#include "app/framework/Observer.h"
#include "platform/engine/Tweens.h"

void VictoryPopupTutorial::OnFirstFrame() {
  if (BtnContain) {
    // The buttons fade out first, and only when that ends do the punch and the fade back in start,
    // about 0.3 seconds later by default. Unscaled tweens do not depend on the game's time scale.
    Engine::DoFade(*BtnContain, 0, timeFade).SetUnscaled().SetTarget(this).OnComplete([this] {
      if (anim) PunchIn(*anim, this);
      Engine::DoFade(*BtnContain, 1, timeFade).SetUnscaled().SetTarget(this);
    });
  }
  PlayUiSound(UIAudioType::VICTORY);
  if (GameManager::InstanceExists()) {
    const VictoryOutcome outcome = TutorialVictory(GameManager::Instance()->CurLevel, CampaignFrontier(), LevelTable());
    if (CoinTxt) CoinTxt->text = FrontUtils::IntToString(outcome.coins);
    GrantVictory(outcome);
  }
  LayoutStripes(Contain, Bg, 0);
}

void VictoryPopupTutorial::Home() { Observer::CallSignalsWithoutParam(EventID::BACKHOME); }
