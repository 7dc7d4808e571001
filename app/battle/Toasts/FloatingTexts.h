#pragma once

#include "app/battle/Toasts/TextFly.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Math.h"

// The battle's two pools of gold texts, one over the world and one on the interface. The gold
// mine, the gold display and dying troops call the two functions; without the battle's notices
// they show nothing.
class FloatingTexts : public Singleton<FloatingTexts> {
 public:
  static constexpr const char* kGoldTextAddress = "battle/ui/GoldText";

  TextPlyEffectPPool* WorldTexts = nullptr;
  TextPlyEffectPPool* UiTexts = nullptr;

  // "+amount" in gold over a world point.
  static void GoldAtWorld(Engine::Vector3 world, int amount);
  // The gold mine's "+amount" over its place: one at a time, as beside the counter.
  static void GoldFromMine(Engine::Vector3 world, int amount);
  // "+amount" in gold at a screen point (pixels from the lower left, y up), one at a time, less
  // what the mine has shown over its place in this frame: the same gold is not shown twice.
  static void GoldOnUi(Engine::Vector2 screen, int amount);
  // The HUD's late update: both pools.
  void DoLateUpdate();

 protected:
  // Hears the enemies that die on screen worth gold.
  void OnFirstFrame() override;

 private:
  // The latest gains of the mine and of the counter, pooled: never freed while their pools live.
  TextFlyEffect* lastMineGain_ = nullptr;
  TextFlyEffect* lastUiGain_ = nullptr;
  int mineShown_ = 0;  // gold the mine has shown over its place this frame
};

// The gold text template.
void RegisterGoldTextTemplate();
