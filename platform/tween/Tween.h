#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"

namespace Tween {

enum class LoopType { Restart, Yoyo };

using TweenId = std::uint64_t;

// Handle of a running tween. Copies are cheap; a handle of a finished or
// killed tween is inert (every call does nothing, IsActive answers false).
class Handle {
 public:
  Handle() = default;
  explicit Handle(TweenId id) : id_(id) {}

  bool IsActive() const;
  TweenId Id() const { return id_; }

  Handle& SetEase(Ease ease);
  Handle& SetDelay(float seconds);
  // count -1 loops for ever; 1 plays once.
  Handle& SetLoops(int count, LoopType type = LoopType::Restart);
  // Runs on unscaled time: time scale 0 does not stop it.
  Handle& SetUnscaled(bool unscaled = true);
  // Key used by KillTarget (usually the animated object's address).
  Handle& SetTarget(const void* target);
  // The tween dies silently once this token has expired (its object is gone).
  Handle& SetLink(std::weak_ptr<const void> link);
  Handle& OnComplete(std::function<void()> callback);
  Handle& OnUpdate(std::function<void()> callback);

  // Stops without completing: no completion callback, the value stays where it is.
  void Kill();
  // Jumps to the end value and runs the completion callback.
  void Complete();

 private:
  TweenId id_ = 0;
};

// Starts a tween. `begin` runs once the delay is over and answers the setter
// of eased progress 0..1 (it captures the start value at that moment).
Handle Start(float duration, std::function<std::function<void(float)>()> begin);

// A value tween between two numbers over getter/setter.
Handle To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);

// Advances every tween; the engine calls it once per frame.
void Tick(float scaledDelta, float unscaledDelta);

// Kills the target's tweens (completing them first when asked); answers how many.
int KillTarget(const void* target, bool complete = false);
int CountActive();
void KillAll();

}  // namespace Tween
