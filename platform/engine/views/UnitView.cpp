/*
 * Builds a unit's figure with its shadow and ring, then drives its clips from the entity's
 * movement. UnitBody::Build makes the parts, and UnitView::Build keeps the animator and facing for
 * the hooks. The hooks use those pointers unchecked, so a UnitView must be made through Build.
 */
#include "platform/engine/views/UnitView.h"

#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/engine/anim/ClipRenderer.h"
#include "platform/engine/anim/SpriteAssets.h"
#include "platform/engine/anim/StandInSheet.h"
#include "platform/engine/views/GroundMarks.h"

namespace Engine {

UnitBody UnitBody::Build(GameObject& root, const std::string& sheetAddress, Color team) {
  ClipSheet sheet;
  std::shared_ptr<Sprite> sprite;
  try {
    sheet = ClipSheet::ForSprite(sheetAddress);
    sprite = LoadSpriteNow(sheetAddress);
  } catch (const std::exception& e) {
    Log::Warning(e.what());
  }
  // A throw from ForSprite skips the sprite load, so a null sprite covers both failures. Sheet and
  // sprite are replaced together to keep clips and picture matching.
  if (!sprite) {
    StandInSheet standIn = MakeStandInSheet(Color::Lerp(team, Color(0.8f, 0.8f, 0.8f), 0.4f));
    sheet = std::move(standIn.sheet);
    sprite = std::move(standIn.sprite);
  }
  const Vector2 size = sheet.WorldSize();
  // The marks follow the figure's width, which the foot pixel sits in the middle of.
  const float width = std::clamp(size.x * 0.55f, 0.7f, 4.0f);
  AddContactShadow(root, {width * 1.3f, width * 0.8f});
  UnitBody body;
  body.ring = &AddTeamRing(root, width * 0.85f, team);

  GameObject& figure = root.GetWorld().CreateObject("Body", &root.GetTransform());
  auto& renderer = figure.AddComponent<ClipRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.size = size;
  renderer.pivot = sheet.FootPivot();
  body.animator = &figure.AddComponent<ClipAnimator>();
  // Read before the sheet is moved into the animator; a sheet without a die clip counts as 0
  // seconds.
  body.deathSeconds = sheet.ClipCount() > UnitView::kDie ? sheet.clips[UnitView::kDie].Duration() : 0;
  body.animator->SetSheet(std::move(sheet));
  body.facing = &figure.AddComponent<Facing>();
  return body;
}

void UnitView::Build(GameObject& root, const std::string& sheetAddress, Color team) {
  const UnitBody body = UnitBody::Build(root, sheetAddress, team);
  auto& view = root.AddComponent<UnitView>();
  view.animator_ = body.animator;
  view.facing_ = body.facing;
  view.delayToDespawn = body.deathSeconds + 0.8f;  // the fall, then a moment lying there
}

void UnitView::OnInstantiated(Sim::Frame&) {
  // A reused copy may still hold its last entity's heading and die clip, so both are reset.
  facing_->Snap();
  animator_->Play(kIdle);
  animator_->Restart();
}

void UnitView::OnUpdateFromFrame(Sim::Frame&) {
  // The limit is on the squared length: a step above 0.0001 units in the tick counts as moving.
  const bool moving = TickStep().SqrLength() > 1e-8f;
  const int clip = animator_->CurrentClip();
  // Only idle and walk are swapped here, so an attack or skill clip in progress is left alone.
  if (moving && clip == kIdle) animator_->CrossFade(kWalk, kFade);
  if (!moving && clip == kWalk) animator_->CrossFade(kIdle, kFade);
}

void UnitView::OnDespawn() { animator_->CrossFade(kDie, kFade); }

}  // namespace Engine
