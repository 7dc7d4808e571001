/*
 * Records a troop purchase and shows it off in a popup. DoBeforeShowPopup loads the troop's data,
 * saves the purchase and decides whether the popup opens at all; ShowPopup then fills the stat
 * bars from that data and starts the slide. The selection comes from two static indices that must
 * be set before opening.
 */
#include "app/framework/ResourceManagement/PlayClip.h"
#include "app/framework/Confirm/ConfirmPopup.h"

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"
#include "app/progression/StatFormulas.h"
#include "platform/engine/Tweens.h"

using namespace Engine;

// Without both managers there is no profile to change, so the popup opens with its template
// contents.
void ConfirmPopup::DoBeforeShowPopup(std::function<void()> Callback) {
  if (!GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists())
    return ScalePopup::DoBeforeShowPopup(Callback);
  const int kind = TroopIndexChooses, slot = ConstructIndexChooses;
  CoreGameDataManager& profile = *CoreGameDataManager::Instance();
  const TroopNameConfig& names = GameManager::Instance()->TroopNameConfig;
  TroopInfo = names.TroopInfos.at(static_cast<std::size_t>(kind));
  // A copy taken before PurchaseTroop, so the name, model and stats shown all come from the record
  // as it stood before that call.
  TroopStat = profile.DataModel().TroopStats.at(static_cast<std::size_t>(kind));
  const TroopPassive& look = TroopInfo.TroopPassives.at(TroopStat.Star);
  if (NameTroopTxt) NameTroopTxt->text = look.NameTroop;
  profile.PurchaseTroop(kind);
  if (Model) Model->Stand(names.GetModel(kind, TroopStat.Star), look.PosModelConfirm, look.SizeConfirm);
  if (!Model || Model->SheetAddress().empty()) return;  // no model: the purchase stays, the popup does not show
  if (Fx) {  // the rays stay centred on the figure, which the table may lean to one side
    auto& rays = *Fx->GetComponent<RectTransform>();
    rays.SetAnchoredPosition({look.PosModelConfirm.x, rays.AnchoredPosition().y});
  }
  // -1 marks an empty slot; an occupied one keeps its troop. A missing model returns earlier, so
  // the deck is then left alone.
  if (profile.DataModel().Deck.at(static_cast<std::size_t>(slot)) == -1) profile.SetDeck(slot, kind);
  ScalePopup::DoBeforeShowPopup(Callback);
}

void ConfirmPopup::ShowPopup() {
  ScalePopup::ShowPopup();
  if (GameManager::InstanceExists()) FillStats();
  SlideIn();
}

void ConfirmPopup::FillStats() {
  const MaxStatConfig& limits = GameManager::Instance()->MaxStatConfig;
  const TroopStatEntity& e = TroopInfo.TroopStatEntity;
  const auto cur = MyMathFrontUtility::GetCurrentValueStat(e, TroopStat.Level);
  const auto max = MyMathFrontUtility::GetMaxValueStat(limits, e, TroopStat.Level);
  const auto star = MyMathFrontUtility::GetStar(limits, e, TroopStat.Level);
  for (std::size_t i = 0; i < Stat.size(); ++i) {
    // A value of 80 against a maximum of 200 fills 0.4 of the bar. Values over the maximum stop at
    // 1, and a zero maximum gives an empty bar without dividing.
    if (Stat[i].fill) Stat[i].fill->fillAmount = max[i] > 0 ? std::min(1.f, cur[i] / max[i]) : 0;
    // Sets every star on or off, so nothing remains from the last troop shown; a count of 3 lights
    // indices 0 to 2.
    for (std::size_t s = 0; s < Stat[i].stars.size(); ++s)
      if (Stat[i].stars[s]) Stat[i].stars[s]->Object().SetActive(static_cast<int>(s) < star[i]);
  }
}

void ConfirmPopup::Play(const char* clip) { PlayClipOn(Sounds, clip, "confirmation"); }

void ConfirmPopup::SlideIn() {
  if (Fx) Fx->SetActive(true);
  if (UI) UI->Object().SetActive(true);
  Play("audio/ui/new-troop.wav");
  if (ModelTf) {
    // Remembered on the first opening only. Reading it each time could pick up a position left
    // halfway by an unfinished slide.
    if (!modelHome_) modelHome_ = ModelTf->AnchoredPosition();
    const Vector2 at = *modelHome_;
    ModelTf->SetAnchoredPosition({0, at.y});
    DoAnchorPos(*ModelTf, at, TimeMove).SetDelay(TimeDelay).SetEase(Tween::Ease::OutBack).SetUnscaled().SetTarget(this);
  }
  if (Right) {
    Right->alpha = 0;
    auto* rect = Right->Object().GetComponent<RectTransform>();
    if (!rightHome_) rightHome_ = rect->AnchoredPosition();
    const Vector2 at = *rightHome_;
    // Starts 1000 units to the right and invisible; the fade and the move share delay and length,
    // so they end together.
    rect->SetAnchoredPosition(at + Vector2{1000, 0});
    DoFade(*Right, 1, TimeMove).SetDelay(TimeDelay).SetUnscaled().SetTarget(this);
    DoAnchorPos(*rect, at, TimeMove)
        .SetDelay(TimeDelay)
        .SetEase(Tween::Ease::OutCubic)
        .SetUnscaled()
        .SetTarget(this)
        .OnComplete([this] { Play("audio/ui/tap-move.wav"); });
  }
}

void ConfirmPopup::ClosePopup() {
  // Makes a second close do nothing.
  if (!IsOpen()) return;
  ScalePopup::ClosePopup();
  if (UI) UI->Object().SetActive(false);
  if (Fx) Fx->SetActive(false);
}
