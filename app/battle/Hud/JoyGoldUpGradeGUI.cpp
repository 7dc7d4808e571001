/*
 * Polls the mine's level and the gold left in late update and repaints price, glow and boost mark
 * only when they change. A press sends the upgrade and locks the button until the frame reports a
 * new level, which also brings the next price.
 */
#include "app/battle/Hud/JoyGoldUpGradeGUI.h"

#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/Hud/FeedbackTexts.h"
#include "app/battle/Hud/GlobalInfoGUI.h"
#include "app/framework/FrontUtils.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tweens.h"
#include "platform/sim/Frame.h"
#include "simulation/schema/GameController.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/config/GameDataConfig.h"

namespace {

const Engine::Color kTooDear{1, 0.36f, 0.3f};

}  // namespace

void JoyGoldUpGradeGUI::OnFirstFrame() {
  if (myButton) myButton->onPressRelease.push_back([this] { OnButtonRelease(); });
}

void JoyGoldUpGradeGUI::UpgadePrice(int price, bool isMax) {
  IsMax = isMax;
  if (!priceText) return;
  // At the top level curPrice keeps its last value, and IsMax is what stops further purchases and
  // colour changes.
  if (!isMax) {
    curPrice = price;
    priceText->text = FrontUtils::IntToString(price);
    return;
  }
  priceText->text = MaxText;
  priceText->color = kTooDear;
  if (IconMoney) IconMoney->SetActive(false);
  if (FxCanUpgrade) FxCanUpgrade->SetActive(false);
  CanBuy = false;
}

void JoyGoldUpGradeGUI::ShowAffordable(bool affordable) {
  isEnough_ = affordable;
  if (FxCanUpgrade) FxCanUpgrade->SetActive(affordable && !IsMax);
  if (priceText) priceText->color = affordable ? Engine::Color::White() : kTooDear;
}

void JoyGoldUpGradeGUI::DoLateUpdate(const Sim::Frame& frame, int gold) {
  const Sim::GameController& game = Sim::GlobalGameController(frame);
  const bool boosted = game.Multi > Sim::Fixed::One();
  if (skillUpGradeEffect && boosted != boostShown_) skillUpGradeEffect->SetActive(boosted);
  boostShown_ = boosted;
  // curMineLevel starts at -1, so the first frame with level 0 already fills in label and price.
  if (game.LevelGoldMine != curMineLevel) {
    curMineLevel = game.LevelGoldMine;
    upgradeSent_ = false;
    if (levelText) levelText->text = std::string("Lv ").append(FrontUtils::IntToString(curMineLevel + 1));
    const auto* rules = frame.FindAsset(game.GameData);
    const auto& costs = rules ? rules->GoldConfig.UpgradeCosts : std::vector<Sim::i32>{};
    // Each cost is stored at the index of the level it buys. With three costs, level 0 shows "Lv
    // 1" and costs[1], and level 2 shows "Lv 3" and MAX because index 3 is past the end. Without
    // the game data the list is empty, which also reads as MAX.
    const auto next = static_cast<std::size_t>(curMineLevel + 1);
    if (next >= costs.size())
      UpgadePrice(curPrice, true);
    else
      UpgadePrice(costs[next], false);
  }
  // Repaints only when the answer flips: at a price of 200, going from 199 to 200 gold turns the
  // text white.
  if (!IsMax && (gold >= curPrice) != isEnough_) ShowAffordable(gold >= curPrice);
  if (tempTime > 0 && (tempTime -= Engine::Time::DeltaTime()) <= 0 && animEffectUpgrade)
    animEffectUpgrade->SetActive(false);
}

void JoyGoldUpGradeGUI::OnButtonRelease() {
  if (!CanBuy || IsMax || upgradeSent_ || !MyPlayerControl::InstanceExists()) return;
  // The player control decides whether the gold suffices; a refusal leaves the lock open so the
  // player can try again.
  upgradeSent_ = MyPlayerControl::Instance()->OnUpgradeGoldMine(curPrice);
  if (!upgradeSent_) {
    if (feedback) feedback->OnGoldRequired();
    if (globalInfo) globalInfo->OnClickBuildNotEnoughGold();
    return;
  }
  if (!animEffectUpgrade) return;
  animEffectUpgrade->SetActive(true);
  animEffectUpgrade->GetTransform().localScale = {0.6f, 0.6f, 1};
  Engine::DoScale(animEffectUpgrade->GetTransform(), {1.4f, 1.4f, 1}, 0.5f).SetEase(Tween::Ease::OutQuad);
  // Slightly longer than the 0.5 s growth, so the burst reaches full size before DoLateUpdate
  // hides it.
  tempTime = 0.6f;
}
