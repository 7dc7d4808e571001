/*
 * Runs the troop screen: wires the tabs on opening, swaps one tab for another and draws the
 * preview in the middle. SelectingTroop and CurIndexTroop are shared with the cards. An arrow
 * changes the star and initialises the selected card again; the card then calls back into UITroop
 * and signals the info panel. DoBeforeShowPopup has to run before a tab is shown, since it gives
 * the lists and panels their controller.
 */
#include "app/menus/Troops/ShopTroopManager.h"

#include "app/framework/GameManager.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/Troops/TroopCards.h"
#include "platform/engine/Tweens.h"

using namespace Engine;

void TabContain::ActiveCurTab(TabContain* OldTab) {
  // The old tab is shut completely before the new one opens, and may be the same tab, which then
  // restarts. It is null the first time.
  if (OldTab) {
    if (OldTab->TabContent) OldTab->TabContent->OnDodisable();
    if (OldTab->Toggle) OldTab->Toggle->OnDeSelect();
    if (OldTab->InfoContent) OldTab->InfoContent->OnDodisable();
  }
  // The list goes before the info panel: filling the troop list selects a card, and the panel then
  // fills itself from that selection.
  if (TabContent) TabContent->OnInit();
  if (Toggle) Toggle->OnSelect();
  if (InfoContent) InfoContent->DoOnEnable();
}

void ShopTroopManager::DoBeforeShowPopup(std::function<void()> Callback) {
  for (TabContain& tab : TabContains) {
    if (tab.TabContent) tab.TabContent->Initiate(this);
    // Without the controller the troop info panel finds no selected card and stays unfilled.
    if (tab.InfoContent) tab.InfoContent->Controller = this;
  }
  CurIndexTroop = 0;
  SetArrows();
  SlideIn();
  PopupBase::DoBeforeShowPopup(std::move(Callback));
}

// The side panels come in from beyond the screen's edges while the middle grows.
void ShopTroopManager::SlideIn() {
  // The slides and the growth all have this screen as their target, so reopening it midway cancels
  // them together.
  Tween::KillTarget(this);
  const auto slide = [this](RectTransform* panel, std::optional<Vector2>& home, float away) {
    if (!panel) return;
    // The resting place is recorded on the first opening only. Read again during a slide, it would
    // be a point on the way, and the panel would drift.
    if (!home) home = panel->AnchoredPosition();
    panel->SetAnchoredPosition(*home + Vector2{away, 0});
    DoAnchorPos(*panel, *home, TimeMoveLeftRight).SetEase(Tween::Ease::OutCubic).SetTarget(this);
  };
  slide(Left, leftHome_, -1000);
  slide(Right, rightHome_, 1000);
  if (MiddleContain) {
    Transform& middle = MiddleContain->GetTransform();
    middle.localScale = {StartSizeScaleMiddle, StartSizeScaleMiddle, 1};
    DoScale(middle, {TargetScale, TargetScale, 1}, TimeScale).SetEase(Tween::Ease::OutBack).SetTarget(this);
  }
}

// A tab this screen does not hold yet opens the troops.
void ShopTroopManager::CreatUI(int index) {
  // An index counts as held only if its tab has content: -1, 3 or a tab with no list all lead to
  // tab 0.
  const bool held = index >= 0 && index < static_cast<int>(TabContains.size()) &&
                    TabContains[static_cast<std::size_t>(index)].TabContent;
  ToggleTab(held ? index : 0);
}

void ShopTroopManager::ToggleTab(int index) {
  if (index < 0 || index >= static_cast<int>(TabContains.size())) return;
  TabContain& tab = TabContains[static_cast<std::size_t>(index)];
  // CurTab still names the previous tab here and is replaced only after that one has been shut.
  tab.ActiveCurTab(CurTab);
  // A tab without an info panel leaves the right side to the landscape.
  if (Right) Right->Object().SetActive(tab.InfoContent != nullptr);
  CurTab = &tab;
  CurToggle = index;
}

void ShopTroopManager::SwitchToLeft() {
  if (CurIndexTroop <= 0) return;
  --CurIndexTroop;
  SetArrows();
  // InitTroop copies the new star from CurIndexTroop and, as this card is the chosen one, selects
  // it again, which redraws the preview and the panel.
  if (SelectingTroop) SelectingTroop->InitTroop(this, SelectingTroop->Index);
}

void ShopTroopManager::SwitchToRight() {
  if (CurIndexTroop >= MaxStar) return;
  ++CurIndexTroop;
  SetArrows();
  if (SelectingTroop) SelectingTroop->InitTroop(this, SelectingTroop->Index);
}

// An arrow that cannot step further is off and greyed.
void ShopTroopManager::SetArrows() {
  const bool can[2] = {CurIndexTroop > 0, CurIndexTroop < MaxStar};
  for (std::size_t i = 0; i < Switch.size(); ++i) {
    if (Switch[i]) Switch[i]->interactable = can[i];
    if (ImgSwitch[i]) ImgSwitch[i]->color = can[i] ? Color::White() : DeactiveStarColor;
  }
}

void ShopTroopManager::UITroop(const std::string* model, MenuVector position, MenuVector size, int star) {
  if (BaseModel) BaseModel->Object().SetActive(false);
  if (MiddleTroop) MiddleTroop->SetActive(true);
  if (Model) Model->Stand(model, position, size, {SizeScale, SizeScale});
  // The highest star threshold the previewed star reaches lights the aura.
  if (StarFx && GameManager::InstanceExists()) {
    const auto& thresholds = GameManager::Instance()->CoreGameConfig.StarToShowFx;
    int tier = -1;
    // Searches from the last threshold down and stops at the first one reached, so the table must
    // be in rising order. With thresholds 3 and 5, star 4 gives tier 0 and star 2 none. The
    // decrement inside the condition lets the unsigned index reach 0 without wrapping.
    for (std::size_t i = thresholds.size(); i-- > 0;)
      if (star >= thresholds[i]) {
        tier = static_cast<int>(i);
        break;
      }
    StarFx->Object().SetActive(tier >= 0);
    // Higher tiers are more opaque: 0.45, 0.65 and 0.85 for tiers 0 to 2.
    if (tier >= 0) StarFx->color = Color(1, 1, 1, 0.45f + 0.2f * static_cast<float>(tier));
  }
  for (std::size_t s = 0; s < Stars.size(); ++s) {
    if (!Stars[s]) continue;
    const bool lit = static_cast<int>(s) < star;
    Stars[s]->color = lit ? Color::White() : DeactiveStarColor;
    // Only the last lit star is drawn larger: star 3 enlarges index 2, and star 0 enlarges none.
    const float size = static_cast<int>(s) == star - 1 ? SizeStarSelect : SizeStarDefaul;
    Stars[s]->Object().GetComponent<RectTransform>()->sizeDelta = {size, size};
  }
  SetArrows();
}

// Every picture of the middle off: the base and skill previews stand alone, without troop, stars or aura.
void ShopTroopManager::HidePreviews() {
  if (MiddleTroop) MiddleTroop->SetActive(false);
  if (Model) Model->Object().SetActive(false);
  if (StarFx) StarFx->Object().SetActive(false);
  if (MiddleSkill) MiddleSkill->SetActive(false);
  if (BaseModel) BaseModel->Object().SetActive(false);
}

// No icon (no card selected yet) leaves the middle empty.
void ShopTroopManager::UISkill(std::shared_ptr<Sprite> icon) {
  HidePreviews();
  if (!MiddleSkill || !SkillModel || !icon) return;
  SkillModel->sprite = std::move(icon);
  MiddleSkill->SetActive(true);
}

void ShopTroopManager::UIBaseWall() {
  HidePreviews();
  if (BaseModel) BaseModel->Object().SetActive(true);
}

void ShopTroopManager::Close() {
  // With the selection dropped, the next card chosen counts as newly selected and is previewed at
  // its own star.
  SelectingTroop = nullptr;
  SelectingSkill = nullptr;
  if (MainTabManager::InstanceExists()) MainTabManager::Instance()->ShowOffUIMainMenu();
}
