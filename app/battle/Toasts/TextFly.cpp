/*
 * Moves and fades gold texts, and lends them out from a pool. A spawn takes a text from the pool
 * and sets it up; DoLateUpdate then runs it each frame until its time is up and it clears
 * IsActive. World texts are projected through the battle camera again on every update, while
 * interface texts keep the place found at setup.
 */
#include "app/battle/Toasts/TextFly.h"

#include "app/battle/Toasts/BattleCamera.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"

namespace {

Engine::RectTransform* ParentRect(const Engine::Component& c) {
  Engine::Transform* parent = c.GetTransform().Parent();
  return parent ? parent->Object().GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace

void TextEffectAddGold::Setup(Engine::Vector3 Position, const TextFlyContent& content, Engine::Color color,
                              bool isWolrdPos) {
  // Pooled texts are used again, so the state left by the last gain is overwritten here.
  IsActive = true;
  col = color;
  isWorldPos = isWolrdPos;
  tempTime = timeRecheckDespawn;
  for (Engine::Text* t : {text, plus}) {
    if (t) t->color = color;
  }
  if (text) text->text = content.content;
  if (isWorldPos) {
    startPos = Position;
    DoUpdate();
    // The DoUpdate above puts the text in place at once but also takes a frame off its time, so
    // the full time is restored.
    tempTime = timeRecheckDespawn;
  } else if (auto* parent = ParentRect(*this)) {
    placed_ = parent->ScreenToLocal({Position.x, Position.y});
    Place(placed_);
  }
}

void TextEffectAddGold::Place(Engine::Vector2 anchored) {
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!rect) return;
  // Runs from 0 at the start to 1 at the end. With 1.5 seconds in all and 0.375 left it is 0.75,
  // so the text has risen 34.5 units and alpha is 0.5. A total of zero or less counts as finished
  // and avoids the division.
  const float life = timeRecheckDespawn > 0 ? std::clamp(1 - tempTime / timeRecheckDespawn, 0.f, 1.f) : 1;
  rect->SetAnchoredPosition({anchored.x, anchored.y + kRise * life});
  // Full for the first half of its life, then fading out.
  const float alpha = std::clamp(2 - 2 * life, 0.f, 1.f);
  for (Engine::Text* t : {text, plus}) {
    if (t) t->color = Engine::Color(col.r, col.g, col.b, col.a * alpha);
  }
}

void TextEffectAddGold::DoUpdate() {
  if (isWorldPos) {
    const Engine::Camera* camera = BattleCamera();
    auto* parent = ParentRect(*this);
    // Without a camera or parent the text keeps its last place and still runs out.
    if (camera && parent) {
      const Engine::Vector3 screen = camera->WorldToScreenPoint(startPos);
      placed_ = parent->ScreenToLocal({screen.x, screen.y});
    }
  }
  tempTime -= Engine::Time::DeltaTime();
  Place(placed_);
  if (tempTime <= 0) IsActive = false;
}

TextFlyEffect* TextPlyEffectPPool::SpawnTextWorldPos(Engine::Vector3 wolrdPos, const TextFlyContent& content,
                                                     Engine::Color color) {
  TextFlyEffect* text = Spawn(true);
  text->Setup(wolrdPos, content, color, true);
  return text;
}

TextFlyEffect* TextPlyEffectPPool::SpawnTextUI(Engine::Vector3 pos, const TextFlyContent& content,
                                               Engine::Color color) {
  TextFlyEffect* text = Spawn(true);
  text->Setup(pos, content, color, false);
  return text;
}

void TextPlyEffectPPool::DoLateUpdate() {
  for (int i = 0; i < static_cast<int>(stack_Spawned.size());) {
    TextFlyEffect* text = stack_Spawned[static_cast<std::size_t>(i)];
    // A text that ends in DoUpdate stays in the list for the rest of this pass and goes back on
    // the next one.
    if (text->IsActive) {
      text->DoUpdate();
      ++i;
    } else {
      DesSpawn(text, i, true);  // the walk goes on at the same index
    }
  }
}
