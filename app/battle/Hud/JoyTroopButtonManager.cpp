/*
 * Sells troops from one HUD button and delivers them over time. Unlock binds the button to a
 * construction and copies its price, cap and spawn time; OnButtonRelease holds back the price and
 * adds a batch to queue_; OnUpdate runs the fill and calls Deliver, which lifts the hold and sends
 * the payment and spawn commands. IsDestroy and TakeQueue let an unfinished queue move from one
 * button to another. Whenever the batch count changes, ShowStack redraws the counter.
 */
#include "app/battle/Hud/JoyTroopButtonManager.h"

#include <algorithm>

#include "app/battle/Control/InterfaceSound.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/Hud/FeedbackTexts.h"
#include "app/battle/Hud/GlobalInfoGUI.h"
#include "app/battle/Hud/HudArt.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/FrontUtils.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/views/SimMath.h"
#include "platform/sim/Frame.h"
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"

namespace {

const Engine::Color kAffordable = Engine::Color::White();
const Engine::Color kTooDear{1, 0.36f, 0.3f};

}  // namespace

void JoyTroopButtonManager::OnFirstFrame() {
  if (!myButton) return;
  myButton->onPressDown.push_back([this](Engine::Vector2) { OnButtonPress(); });
  myButton->onPressRelease.push_back([this] { OnButtonRelease(); });
}

void JoyTroopButtonManager::Unlock(const Sim::Frame& frame, Sim::EntityHandle entity) {
  ConstructorEntity = entity;
  const auto* construction = frame.Get<Sim::ConstructorComp>(entity);
  const auto* troop = construction ? frame.FindAsset(construction->TroopConfigData) : nullptr;
  if (troop) {
    IsUnlocked = true;
    priceValue = troop->Cost;
    // At least 1, so a queued batch counts as one troop or more in Stack() and HasRoom().
    Amount = std::max<int>(1, troop->Amount);
    NameTroop = troop->nameTroop;
    // Kept at 0.05 s or more because OnUpdate divides by it.
    Duration = std::max(0.05f, Engine::ToFloat(troop->SpawnTime));
    ITotalTroop = construction->MaxTroop;
    ConstructId = construction->ConstructorID;
    CurTroopCount = 0;
    const auto& stats = CoreGameDataManager::InstanceExists() ? CoreGameDataManager::Instance()->DataModel().TroopStats
                                                              : std::vector<TroopStat>{};
    const TroopStat stat = troop->index < stats.size() ? stats[troop->index] : TroopStat{};
    Level = stat.Level;
    Star = stat.Star;
    if (priceText) priceText->text = FrontUtils::IntToString(priceValue);
    // The dashes stay until OnUpdate finds a count other than 0, since CurTroopCount starts at 0
    // and the text is written only on a change.
    if (curTroop) curTroop->text = "--";
    if (totalTroop) totalTroop->text = FrontUtils::IntToString(ITotalTroop);
    if (clanIcon) clanIcon->sprite = LayoutSprite(HudArt::TroopIcon(troop->index, Star));
    if (clanBG) clanBG->sprite = LayoutSprite(HudArt::CardBand(ConstructId));
    for (Engine::Image* image : {clanIcon, clanBG}) {
      if (!image) continue;
      image->color.a = 0;
      Engine::DoColor(*image, Engine::Color::White(), image == clanBG ? 0.1f : 0.2f);
    }
  }
  Object().SetActive(true);
  ShowStack();
}

JoyTroopButtonManager::Queue JoyTroopButtonManager::IsDestroy() {
  Object().SetActive(false);
  ConstructorEntity = Sim::EntityHandle::None();
  IsUnlocked = false;
  CurTroopCount = 0;
  priceValue = 0;
  if (priceText) priceText->text = "------";
  // Copied before the reset, so the caller receives the waiting batches and the partly run fill;
  // the gold held for them is still held after this call.
  const Queue held = queue_;
  queue_ = {};
  if (Fill) Fill->fillAmount = 0;
  ShowStack();
  return held;
}

void JoyTroopButtonManager::TakeQueue(Queue queue) {
  queue_ = queue;
  ShowStack();
}

void JoyTroopButtonManager::OnUpdate(int gold, const Sim::Frame& frame) {
  if (priceText) priceText->color = gold < priceValue ? kTooDear : kAffordable;
  if (const auto* construction = frame.Get<Sim::ConstructorComp>(ConstructorEntity);
      construction && construction->CurTroop != CurTroopCount) {
    CurTroopCount = construction->CurTroop;
    if (curTroop) curTroop->text = FrontUtils::IntToString(CurTroopCount);
  }
  if (queue_.Batches == 0) return;
  // Adds a fraction of one fill: with a Duration of 2 s, a frame of 0.1 s adds 0.05, so a batch
  // takes about 20 such frames. Later batches wait, as only the first one fills.
  queue_.Filled += Engine::Time::DeltaTime() / Duration;
  if (queue_.Filled >= 1) Deliver();
  if (Fill) Fill->fillAmount = std::min(queue_.Filled, 1.0f);
}

void JoyTroopButtonManager::OnButtonPress() {
  if (Lock && IsUnlocked && HasRoom()) Lock->Object().SetActive(true);
}

void JoyTroopButtonManager::OnButtonRelease() {
  if (Lock) Lock->Object().SetActive(false);
  if (!IsUnlocked || !MyPlayerControl::InstanceExists()) return;
  MyPlayerControl& control = *MyPlayerControl::Instance();
  // Queued troops count as if they stood already: with a cap of 10, 4 present and two batches of 3
  // waiting, 4 + 6 reaches 10 and the purchase is refused.
  if (!HasRoom()) {
    if (feedback) feedback->OnLimitReached();
    InterfaceSound::Play(UIAudioType::NotEnoughtGoldGUI);
    return;
  }
  // Holds the price back without paying it; Deliver lifts the hold, or TroopButtonRow::Assign does
  // when the construction is lost.
  if (!control.Reserve(priceValue)) {
    if (feedback) feedback->OnGoldRequired();
    if (globalInfo) globalInfo->OnClickBuildNotEnoughGold();
    return;
  }
  InterfaceSound::Play(UIAudioType::BuyTroop);
  ++queue_.Batches;
  ShowStack();
  if (StackContain)
    Engine::DoScale(StackContain->GetTransform(), {1.25f, 1.25f, 1}, 0.08f).SetLoops(2, Tween::LoopType::Yoyo);
}

void JoyTroopButtonManager::Deliver() {
  --queue_.Batches;
  queue_.Filled = 0;
  ShowStack();
  if (!MyPlayerControl::InstanceExists()) return;
  MyPlayerControl& control = *MyPlayerControl::Instance();
  // Lifts the hold first, so the price is not both held back and paid; the spawn command is tried
  // only if the payment command succeeded.
  control.Release(priceValue);
  if (!control.OnUsingMoneyCommand(priceValue) || !control.OnSpawnTroopCommand(ConstructorEntity, Star, Level))
    Engine::Log::Warning("A troop batch for " + NameTroop + " could not be sent; it was not paid");
}

void JoyTroopButtonManager::ShowStack() {
  if (StackContain) StackContain->SetActive(queue_.Batches > 0);
  if (StackTxt) StackTxt->text = std::string("x").append(FrontUtils::IntToString(Stack()));
  if (Fill && queue_.Batches == 0) Fill->fillAmount = 0;
}
