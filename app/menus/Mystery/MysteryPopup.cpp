/*
 * Drives a horizontal strip of prize slots that scrolls, wraps round and halts on a slot picked
 * before the spin begins. Both CreateContent methods go through OnInit, which fills the strip once
 * and then has Setup reset the turn and draw ItemCollect. A spin button sets StartSpin; from then
 * on DoUpdate moves the strip frame by frame and ends in Stopped, which brings up the claim
 * button. Claim grants the prize held by ItemCollect and prepares the next turn. The rest of the
 * ad button is counted down in the same DoUpdate, whether the strip is spinning or not.
 */
#include <string>

#include "app/framework/Ads/AdFlows.h"
#include "app/framework/GameManager.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/framework/SkillDraw.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/MenuAudio.h"
#include "app/menus/Mystery/MysteryPopups.h"
#include "app/menus/Shop/ShopGrant.h"
#include "app/progression/SkillDraw.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tweens.h"

using namespace Engine;

namespace {

int RandomRange(int min, int max) { return Engine::Random::Range(min, max); }

float X(const MysteryItem& item) { return item.Cach->AnchoredPosition().x; }

// The ad rest runs on the game's own time since start, so a headless run rests as long as a player.
int64_t SecondsSinceStart() { return static_cast<int64_t>(Time::UnscaledElapsed()); }

}  // namespace

// ---- one slot

void MysteryItem::OnInit(const Progression::MysteryData& row) {
  CurData = row;
  Selected->SetActive(row.ItemType == SkillRarity::LEGENDARY);
  Icon->sprite = LayoutSprite(row.Icon);
}

void MysteryItem::OnSelected() {
  OnSelect = true;
  SizeTo(SizeSelect);
  MenuAudio::Play(MenuSound::MYSTERY);
}

void MysteryItem::OnDeselected() {
  OnSelect = false;
  SizeTo(SizeDeSelect);
}

void MysteryItem::SizeTo(Vector2 size) {
  // The old tween is stopped first, since two at once would both write sizeDelta. The new one
  // starts from the current size, so a change of mind halfway does not jump. As t goes from 0 to 1
  // it blends the two sizes: 150 to 176 gives 163 at t = 0.5.
  size_.Kill();
  RectTransform* rect = Cach;
  const Vector2 from = rect->sizeDelta;
  size_ =
      Tween::To([] { return 0.f; }, [rect, from, size](float t) { rect->sizeDelta = from + (size - from) * t; }, 1, 1)
          .SetTarget(rect)
          .SetUnscaled();
}

// ---- the popup

int MysteryPopup::AmountOf(const Progression::MysteryData& row) const {
  return Progression::MysteryAmount(row, GameManager::InstanceExists() ? GameManager::Instance()->CurLevel : 0);
}

void MysteryPopup::CreateContentFree() {
  // OnInit has to come first: its Setup hides both spin buttons and would hide this one again.
  OnInit();
  ButtonFree->SetActive(true);
  IsAdsContent = false;
}

void MysteryPopup::CreateContentAds() {
  OnInit();
  ButtonWatchAds->Object().SetActive(true);
  IsAdsContent = true;
}

void MysteryPopup::OnInit() {
  if (!FirstSet_) {
    const std::vector<Progression::MysteryData> strip = Progression::StripRows(Configs, RandomRange);
    for (std::size_t i = 0; i < Items.size() && i < strip.size(); ++i) {
      Items[i]->OnInit(strip[i]);
      Items[i]->AmountTxt->text = std::to_string(AmountOf(strip[i]));
    }
    CurItem_ = MiddleItem;
    CurItem_->OnSelected();
    MiddlePos_ = X(*MiddleItem);
    // A slot that gets this far left is moved to the right end. The limit is taken from the first
    // slot's place before the strip has ever moved, so it must stay under FirstSet_: a first slot
    // at -340, 150 wide, gives -415.
    StarPos_ = X(*Items.front()) - Items.front()->SizeDeSelect.x / 2;
    lastItem_ = Items.back();
    FirstSet_ = true;
  }
  Setup();
}

void MysteryPopup::Setup() {
  FxClaim->SetActive(false);
  StartSpin = false;
  IsStartStop = false;
  IsClaiming = false;
  CurTimePhase_ = 0;
  CurIndexPhase_ = 0;
  ButtonWatchAds->Object().SetActive(false);
  ButtonFree->SetActive(false);
  ButtonClaim->Object().SetActive(false);
  ButtonClaim->alpha = 0;
  ButtonClaim->blocksRaycasts = false;
  BtnClose->SetActive(true);
  // The winner is settled here, before the spin. The number is used directly as an index, so the
  // upper bound must be exclusive and Items must not be empty.
  ItemCollect = Items[static_cast<std::size_t>(RandomRange(0, static_cast<int>(Items.size())))];
}

void MysteryPopup::SpinFree() {
  if (StartSpin) return;
  ButtonFree->SetActive(false);
  StartSpin = true;
  BtnClose->SetActive(false);
}

void MysteryPopup::SpinWatchAds() {
  if (StartSpin) return;
  ButtonWatchAds->Object().SetActive(false);
  StartSpin = true;
  BtnClose->SetActive(false);
}

void MysteryPopup::MoveItem(float speed) {
  for (MysteryItem* item : Items) {
    Vector2 at = item->Cach->AnchoredPosition();
    at.x -= Time::UnscaledDeltaTime() * speed;
    // The highlight is decided by the position before wrapping, so the jump to the right end plays
    // no part in it.
    const float moved = at.x;
    if (at.x <= StarPos_) {
      // The wrapped slot goes one spacing beyond the last one and becomes the last itself: with
      // the last slot at 340 and a spacing of 170 it lands at 510.
      at.x = X(*lastItem_) + DistanceBetweenItem;
      lastItem_ = item;
    }
    item->Cach->SetAnchoredPosition(at);
    if (!InWindow(moved)) {
      if (item->OnSelect) item->OnDeselected();
    } else if (CurItem_ && !CurItem_->OnSelect) {
      // A slot in the window lights up only once the current one has gone dark, so the highlight
      // is handed on. The window is as wide as the spacing: around a middle of 0 it runs from -85
      // to 85.
      item->OnSelected();
      CurItem_ = item;
    }
  }
}

void MysteryPopup::DoUpdate() {
  UpdateRest();
  if (!StartSpin) return;
  if (!IsStartStop) {
    // Each phase pairs a duration with the speed at the same index, so TimeSwitch needs at least
    // as many entries as TimePhase. The defaults cover about 0.5 * 900 + 1.2 * 1500 + 0.6 * 900 =
    // 2790 units.
    if (CurTimePhase_ < TimePhase[CurIndexPhase_]) {
      CurTimePhase_ += Time::UnscaledDeltaTime();
      MoveItem(TimeSwitch[CurIndexPhase_]);
      return;
    }
    CurTimePhase_ = 0;
    if (++CurIndexPhase_ < TimePhase.size()) return;
    IsStartStop = true;
  }
  const float d = std::abs(X(*ItemCollect) - MiddlePos_);
  if (d > DistanceToStop) {
    // The timed phases can end with the winner anywhere, so the strip runs on until it comes
    // round: at SlowSpeed outside the middle window, at SpeedToStop inside it.
    MoveItem(InWindow(X(*ItemCollect)) ? SpeedToStop : SlowSpeed);
    return;
  }
  Stopped();
}

void MysteryPopup::Stopped() {
  // Forces the highlight onto the winner, whichever slot MoveItem lit last.
  for (MysteryItem* item : Items)
    if (item != ItemCollect && item->OnSelect) item->OnDeselected();
  if (!ItemCollect->OnSelect) ItemCollect->OnSelected();
  StartSpin = false;
  ButtonClaim->Object().SetActive(true);
  TweenClaimButton_.Kill();
  TweenClaimButton_ = DoFade(*ButtonClaim, 1, 1).SetUnscaled();
  // Taps count at once, while the button is still fading in.
  ButtonClaim->blocksRaycasts = true;
  BtnClose->SetActive(true);
  FxClaim->SetActive(true);
}

// The ad button rests against the time since start, so time spent with the popup closed counts too.
void MysteryPopup::UpdateRest() {
  if (!IsWatchADs || !IsAdsContent) return;
  const int64_t now = SecondsSinceStart();
  // deltaTime_ holds the time of the last count, not a difference. A long gap is taken off in one
  // go: 30 left at second 100 and the next update at second 112 leaves 18.
  TimeCount -= static_cast<int>(now - deltaTime_);
  deltaTime_ = now;
  TimeCountTxt->text = std::to_string(std::max(TimeCount, 0)) + "s";
  TimeCountTxt->Object().SetActive(true);
  if (TimeCount > 0) return;
  IsWatchADs = false;
  TimeCountTxt->Object().SetActive(false);
  ButtonWatchAds->interactable = true;
}

Tasks::Task<> MysteryPopup::Claim() {
  // One claim per spin: the button leaves at the first tap, before anything is awaited.
  if (IsClaiming || StartSpin || !ButtonClaim->Object().ActiveSelf()) co_return;
  // Stays set through the reveal; Setup clears it when the next turn is prepared.
  IsClaiming = true;
  ButtonClaim->blocksRaycasts = false;
  ButtonClaim->interactable = false;
  TweenClaimButton_.Kill();
  const Progression::MysteryData row = ItemCollect->CurData;
  const int amount = AmountOf(row);
  // Read before the await, because a CreateContent call while the reveal is open would change
  // IsAdsContent.
  const bool adsTurn = IsAdsContent;
  const SkillContain* skill = nullptr;
  if (row.Resource == Progression::MysteryResource::SKILL) {
    const SkillConfig& catalogue = GameManager::Instance()->SkillConfig;
    // A row with exactly one type draws within that type; with none or several the draw goes by
    // rate.
    skill = row.Types.size() == 1 ? Progression::GetRandomSkillByType(catalogue, row.Types.front(),
                                                                      [](int a, int b) { return RandomRange(a, b); })
                                  : DrawSkillByRate();
  }
  // Granted before the reveal is even opened: a reveal that fails to show loses nothing.
  const Progression::PackGrant grant = Progression::GrantOfPrize(row, amount, skill);
  PayAndGrant(0, grant);
  if (!grant.Skills.empty()) {
    co_await RevealGrantedSkills(grant);
  } else if (MainTabManager::InstanceExists()) {
    MainTabManager::Instance()->DoFxClaimMiddle();
  }
  if (adsTurn) {
    TimeCountTxt->Object().SetActive(true);
    TimeCount = RestSeconds;
    IsWatchADs = true;
    deltaTime_ = SecondsSinceStart();
    ButtonWatchAds->interactable = false;
  }
  ButtonClaim->interactable = true;
  // Whichever turn was claimed, the next is an ad turn. After a free claim no new rest has been
  // started above.
  CreateContentAds();
}

void MysteryPopup::ClosePopup() {
  if (StartSpin) return;  // the strip runs to its winner first
  PopupBase::ClosePopup();
}
