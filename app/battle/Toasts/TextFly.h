#pragma once

#include <string>

#include "app/framework/ScriptObjectPool.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Graphic.h"

struct TextFlyContent {
  std::string content;  // shown
  std::string value;    // not shown by the gold text
};

class TextPlyEffectPPool;

// A short-lived floating text; the pool takes it back once it is no longer active.
class TextFlyEffect : public Engine::Component {
 public:
  bool IsActive = false;

  virtual void Setup(const TextFlyContent&) {}
  virtual void ShowEffect(TextPlyEffectPPool&) {}
  virtual void Setup(Engine::Vector3, const TextFlyContent&, Engine::Color, bool) {}
  virtual void DoUpdate() {}
};

// A gold gain ("+25"): over a world point it follows that point as the camera moves; on the
// interface it stays where it was placed. It rises and fades over its life.
class TextEffectAddGold : public TextFlyEffect {
 public:
  static constexpr float kRise = 46;  // canvas units over its life

  Engine::Text* text = nullptr;
  Engine::Text* plus = nullptr;
  Engine::Vector3 startPos;
  Engine::Color col = Engine::Color::White();
  float timeRecheckDespawn = 1.5f;
  float tempTime = 1.5f;
  bool isWorldPos = false;

  void Setup(Engine::Vector3 Position, const TextFlyContent& content, Engine::Color color, bool isWolrdPos) override;
  void DoUpdate() override;
  // Ends the text early.
  void OnDone() { IsActive = false; }

 private:
  void Place(Engine::Vector2 anchored);
  Engine::Vector2 placed_;
};

// The pool of one kind of floating text, driven by the HUD's late update.
class TextPlyEffectPPool : public ScriptObjectPool<TextFlyEffect> {
 public:
  TextFlyEffect* SpawnTextWorldPos(Engine::Vector3 wolrdPos, const TextFlyContent& content, Engine::Color color);
  // pos: screen pixels, y up.
  TextFlyEffect* SpawnTextUI(Engine::Vector3 pos, const TextFlyContent& content, Engine::Color color);
  // Updates the active texts and takes the finished ones back.
  virtual void DoLateUpdate();
};
