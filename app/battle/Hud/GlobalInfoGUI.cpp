/*
 * Compares each incoming value with the one last shown and touches text and tweens only on a
 * change, so it can be called every frame. Troop counts punch and flash, gold gains float up, and
 * the upkeep banner is scaled in and out through one shared tween handle.
 */
#include "app/battle/Hud/GlobalInfoGUI.h"

#include <string>

#include "app/battle/Control/InterfaceSound.h"
#include "app/battle/Hud/HudArt.h"
#include "app/battle/Toasts/FloatingTexts.h"
#include "app/framework/FrontUtils.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Tweens.h"
#include "simulation/schema/GameController.h"

using Engine::Vector3;

void GlobalInfoGUI::ShowCount(Engine::Text& text, int& shown, int value, Tween::Handle& punch, const char* prefix) {
  if (value == shown) return;
  // While a punch runs only the text changes. Starting another would read the flash colour as the
  // resting one and leave the counter tinted. Going from 7 to 9 flashes the increase colour, from
  // 9 to 6 the decrease colour, and a drop to 0 does not punch.
  if (value != 0 && !punch.IsActive()) {
    const Engine::Color rest = text.color;
    Engine::DoScale(text.GetTransform(), {1.3f, 1.3f, 1}, 0.1f).SetLoops(2, Tween::LoopType::Yoyo);
    punch = Engine::DoColor(text, value > shown ? TroopIncreaseColor : TroopDecreaseColor, 0.2f)
                .SetLoops(2, Tween::LoopType::Yoyo)
                .OnComplete([&text, rest] { text.color = rest; });
  }
  text.text = std::string(prefix).append(value == 0 ? "--" : FrontUtils::IntToString(value));
  shown = value;
}

void GlobalInfoGUI::DoUpdate(const Sim::GameController& gc) {
  if (currentTroops) ShowCount(*currentTroops, curTroopss, gc.TotalTroops, tweenCurTroop);
  if (totalTroops) ShowCount(*totalTroops, maxTroops, gc.MaxTroops, tweenMaxTroop, "/");
  if (gc.CurrentGold == CurGold) return;
  // Only gains float: 50 to 80 sends up 30, while spending just lowers the number. CurGold starts
  // at 0, so the starting gold also appears as a gain.
  if (gc.CurrentGold > CurGold && rectSpawnGoldText)
    FloatingTexts::GoldOnUi(rectSpawnGoldText->ScreenRect().Center(), gc.CurrentGold - CurGold);
  // The cap is refreshed only with the gold: it changes only with a mine level, which costs gold.
  if (gc.MaxGold != MaxGold) {
    MaxGold = gc.MaxGold;
    if (maxGoldTxt) maxGoldTxt->text = std::string("/").append(FrontUtils::IntToString(MaxGold));
  }
  CurGold = gc.CurrentGold;
  if (currentGold) currentGold->text = FrontUtils::IntToString(CurGold);
}

void GlobalInfoGUI::OnClickBuildNotEnoughGold() {
  InterfaceSound::Play(UIAudioType::NotEnoughtGoldGUI);
  // The sound answers every refusal, but the punch waits for the last one to end. The colour flash
  // below has the same length, so this one handle guards both.
  if (!currentGold || tween.IsActive()) return;
  Engine::Transform& t = currentGold->GetTransform();
  tween = Engine::DoScale(t, {1.5f, 1.5f, 1}, 0.05f).SetLoops(2, Tween::LoopType::Yoyo).OnComplete([&t] {
    t.localScale = Vector3::One();
  });
  Engine::DoColor(*currentGold, {1, 0.35f, 0.3f}, 0.05f).SetLoops(2, Tween::LoopType::Yoyo);
}

const GlobalInfoGUI::UpKeep* GlobalInfoGUI::RowOf(Sim::ColorGoldTrigger colour) const {
  for (const UpKeep& row : UpKeeps)
    if (row.Type == colour) return &row;
  return nullptr;
}

void GlobalInfoGUI::SetupUpkeep(Sim::ColorGoldTrigger colour, bool OnPause) {
  const UpKeep* row = RowOf(colour);
  if (!row || !UpKeepBanner) {
    Engine::Log::Error("The upkeep banner has no row for the production colour " +
                       std::to_string(static_cast<int>(colour)));
    return;
  }
  // A show or hide still running would fight the new one over the same scale.
  bannerTween.Kill();
  // The animated branch uses unscaled time, so it keeps its pace whatever the battle's time scale.
  if (OnPause)
    UpKeepBanner->localScale = Vector3::One();
  else
    bannerTween = Engine::DoScale(*UpKeepBanner, Vector3::One(), 0.5f).SetEase(Tween::Ease::OutBack).SetUnscaled();
  if (UpKeepImage) UpKeepImage->sprite = LayoutSprite(HudArt::Upkeep(static_cast<int>(colour)));
  if (UpKeepTxt) {
    UpKeepTxt->color = row->ColorTextUpKeep;
    UpKeepTxt->text = row->UpKeepString;
  }
}

void GlobalInfoGUI::HideUpkeep() {
  if (!UpKeepBanner) return;
  bannerTween.Kill();
  bannerTween = Engine::DoScale(*UpKeepBanner, {0, 0, 1}, 0.5f).SetEase(Tween::Ease::InBack);
}
