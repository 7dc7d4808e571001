/*
 * Turns gold gains into rising texts from two pools, one for places in the world and one for the
 * interface. The static functions find the singleton themselves and do nothing when it or the pool
 * is absent. Mine gains are added up within a frame so that the counter's text can leave them out,
 * which works only if the mine reports before the counter does.
 */
#include "app/battle/Toasts/FloatingTexts.h"

#include <string>
#include <utility>

#include "app/battle/Toasts/NoticeStyle.h"
#include "app/battle/Views/TroopManager.h"
#include "platform/engine/Assets.h"

namespace {

TextFlyContent GoldContent(int amount) { return {std::to_string(amount), std::to_string(amount)}; }

// A gain that comes where the last one still rises ends it: it would cover it.
void EndRising(TextFlyEffect* last) {
  // Only clears the flag; the pool takes the text back on its next late update.
  if (last && last->IsActive) last->IsActive = false;
}

}  // namespace

void FloatingTexts::GoldAtWorld(Engine::Vector3 world, int amount) {
  if (InstanceExists() && Instance()->WorldTexts)
    Instance()->WorldTexts->SpawnTextWorldPos(world, GoldContent(amount), NoticeStyle::kGold);
}

void FloatingTexts::GoldFromMine(Engine::Vector3 world, int amount) {
  if (!InstanceExists() || !Instance()->WorldTexts) return;
  EndRising(Instance()->lastMineGain_);
  Instance()->lastMineGain_ = Instance()->WorldTexts->SpawnTextWorldPos(world, GoldContent(amount), NoticeStyle::kGold);
  Instance()->mineShown_ += amount;
}

void FloatingTexts::GoldOnUi(Engine::Vector2 screen, int amount) {
  if (!InstanceExists() || !Instance()->UiTexts) return;
  // If the mine showed 25 and the counter rises by 40, the text here says 15; if it rises by 25,
  // none appears. The exchange also sets the sum to zero, so a second call in the same frame is
  // not reduced again.
  amount -= std::exchange(Instance()->mineShown_, 0);
  if (amount <= 0) return;
  EndRising(Instance()->lastUiGain_);
  Instance()->lastUiGain_ =
      Instance()->UiTexts->SpawnTextUI({screen.x, screen.y, 0}, GoldContent(amount), NoticeStyle::kGold);
}

void FloatingTexts::OnFirstFrame() {
  // The handler captures nothing and goes through the static function, which checks for the
  // instance on every call, so it holds no pointer to this object.
  if (TroopManager::InstanceExists())
    TroopManager::Instance()->OnDieGoldText.Add([](Engine::Vector3 at, int gold) { GoldAtWorld(at, gold); });
}

void FloatingTexts::DoLateUpdate() {
  for (TextPlyEffectPPool* pool : {WorldTexts, UiTexts}) {
    if (pool) pool->DoLateUpdate();
  }
  // A text that ended went back to its pool, which may hand it to another gain: forget it.
  for (TextFlyEffect** last : {&lastMineGain_, &lastUiGain_})
    if (*last && !(*last)->IsActive) *last = nullptr;
  // Gold that no counter text claimed must not reduce a gain of the next frame.
  mineShown_ = 0;
}

void RegisterGoldTextTemplate() {
  Engine::Assets::RegisterTemplate(FloatingTexts::kGoldTextAddress, [](Engine::GameObject& root) {
    auto& rect = root.AddComponent<Engine::RectTransform>();
    rect.sizeDelta = {140, 44};
    auto& gold = root.AddComponent<TextEffectAddGold>();
    // "+" and the amount as two texts, so the amount can take another size.
    gold.plus = &NoticeStyle::OutlinedText(root, "Plus", Engine::UiBox::At({0.5f, 0.5f}, {24, 44}, {-40, 0}), "+", 30,
                                           NoticeStyle::kGold);
    gold.text = &NoticeStyle::OutlinedText(root, "Amount", Engine::UiBox::At({0.5f, 0.5f}, {100, 44}, {12, 0}), "", 32,
                                           NoticeStyle::kGold);
    gold.text->alignment = Engine::TextAnchor::MiddleLeft;
  });
}
