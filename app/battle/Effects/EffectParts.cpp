/*
 * Builds the visual pieces of an effect template and animates the ones that change over time. The
 * Add functions hang a new child under the given object, and the sizes, colour and length set on a
 * timed part afterwards are read again on each Show. The per-frame update ages a part and hands
 * its progress to Show, which turns it into size and colour, until a restart sets the age back to
 * 0.
 */
#include "app/battle/Effects/EffectParts.h"

#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/anim/ClipAnimator.h"
#include "platform/engine/anim/ClipRenderer.h"
#include "platform/engine/anim/ClipSheet.h"
#include "platform/engine/World.h"
#include "platform/engine/anim/SpriteAssets.h"
#include "platform/engine/fx/EffectPool.h"

using Engine::Color;
using Engine::GameObject;

namespace {

GameObject& Child(GameObject& parent, const char* name) {
  return parent.GetWorld().CreateObject(name, &parent.GetTransform());
}

}  // namespace

void TimedPart::OnUpdate() {
  age_ += Engine::Time::DeltaTime();
  // The age runs on past the part's length, but progress stops at 1, where a ground wave has zero
  // alpha, so a finished wave stays invisible until it is restarted.
  Show(Progress());
}

GroundWave& GroundWave::Add(GameObject& parent, const std::string& picture) {
  GameObject& object = Child(parent, "GroundWave");
  auto& wave = object.AddComponent<GroundWave>();
  wave.quad_ = &object.AddComponent<Engine::GroundQuad>();
  wave.quad_->sprite = Engine::LoadSpriteNow(picture);
  return wave;
}

void GroundWave::Show(float t) {
  // Growth is quick at first and slows down, while the fade is even. Halfway, from size 1 to 4,
  // eased is 0.75 and the size 3.25, at half the alpha.
  const float eased = 1 - (1 - t) * (1 - t);
  const float size = sizeStart + (sizeEnd - sizeStart) * eased;
  quad_->size = {size, size};
  quad_->color = Color(color.r, color.g, color.b, color.a * (1 - t));
}

FlarePicture& FlarePicture::Add(GameObject& parent, const std::string& picture, Engine::Vector2 pivot) {
  GameObject& object = Child(parent, "Flare");
  auto& flare = object.AddComponent<FlarePicture>();
  flare.picture_ = &object.AddComponent<Engine::SpriteRenderer>();
  flare.picture_->sprite = Engine::LoadSpriteNow(picture);
  flare.picture_->pivot = pivot;
  flare.picture_->blend = Engine::BlendMode::Additive;
  return flare;
}

void FlarePicture::Show(float t) {
  // With holdShare 0.3 and t 0.65 this gives 1 - 0.35 / 0.7 = 0.5. A holdShare of 1 never reaches
  // the division by zero, as t is at most 1.
  const float fade = t <= holdShare ? 1 : 1 - (t - holdShare) / (1 - holdShare);
  picture_->size = sizeStart + (sizeEnd - sizeStart) * t;
  picture_->color = Color(color.r, color.g, color.b, color.a * fade);
}

void AddParticles(GameObject& root, const char* kind, Engine::Vector3 at) {
  GameObject& object = Child(root, kind);
  object.GetTransform().localPosition = at;
  Engine::AddEffect(object, kind);
}

void AddWave(GameObject& root, const char* picture, float from, float to, float seconds, Color color) {
  GroundWave& wave = GroundWave::Add(root, picture);
  wave.sizeStart = from;
  wave.sizeEnd = to;
  wave.seconds = seconds;
  wave.color = color;
}

void AddFlash(GameObject& root, float size, float seconds, Color color, float height) {
  FlarePicture& flare = FlarePicture::Add(root, "art/fx/flash.png", {0.5f, 0.5f});
  flare.GetTransform().localPosition = {0, height, 0};
  flare.sizeStart = {size * 0.6f, size * 0.6f};
  flare.sizeEnd = {size, size};
  flare.seconds = seconds;
  flare.holdShare = 0.15f;
  flare.color = color;
}

void AddSheet(GameObject& root, const std::string& address, Color color) {
  Engine::ClipSheet sheet;
  std::shared_ptr<Engine::Sprite> sprite;
  try {
    sheet = Engine::ClipSheet::ForSprite(address);
    // The sprite is loaded last, so a failure in either call leaves it null and no child is
    // created.
    sprite = Engine::LoadSpriteNow(address);
  } catch (const std::exception& e) {
    Engine::Log::Warning(e.what());  // the effect goes on with its other parts
  }
  if (!sprite) return;
  GameObject& object = Child(root, "Sheet");
  auto& renderer = object.AddComponent<Engine::ClipRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.size = sheet.WorldSize();
  renderer.pivot = sheet.FootPivot();
  renderer.color = color;
  if (Engine::Assets::Entry(address)->Field("blend", "") == "add") renderer.blend = Engine::BlendMode::Additive;
  object.AddComponent<Engine::ClipAnimator>().SetSheet(std::move(sheet));
}
