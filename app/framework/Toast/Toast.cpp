/*
 * Plays a toast as two chained tweens, a slide of 1.5 seconds and then a fade of 0.5, whose end
 * returns the object to its pool.
 */
#include "app/framework/Toast/Toast.h"

#include "platform/engine/Tweens.h"

void Toast::SetUp(Pool::ObjectPool& pool, const std::string& message) {
  if (ContentTxt) ContentTxt->text = message;
  // A reused copy still has the alpha of 0 its last fade left.
  if (Canvas) Canvas->alpha = 1;
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!rect) return;
  // Failures are shown over a stopped battle too, so the toast runs on real time.
  rect->SetAnchoredPosition({0, rect->AnchoredPosition().y - kSlideFrom});
  // The tweens can finish after the toast or pool is destroyed, so the callbacks hold Refs and
  // test them.
  Engine::Ref<Toast> self(this);
  Engine::Ref<Pool::ObjectPool> owner(&pool);
  Engine::DoAnchorPos(*rect, {0, 0}, kSlideSeconds).SetUnscaled().OnComplete([self, owner] {
    if (!self.Exists() || !self->Canvas) return;
    Engine::DoFade(*self->Canvas, 0, kFadeSeconds).SetUnscaled().OnComplete([self, owner] {
      if (self.Exists() && owner.Exists() && owner->IsSpawned(self->Object())) owner->Despawn(self->Object());
    });
  });
}
