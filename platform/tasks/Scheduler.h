#pragma once

#include <coroutine>
#include <functional>
#include <vector>

#include "platform/tasks/Runtime.h"

namespace Tasks {

enum class Clock { Scaled, Unscaled };

// The frame loop's waits. The engine calls Tick once per frame (after the
// per-frame updates) and EndOfFrame once the frame has been drawn.
class Scheduler {
 public:
  static void Tick(double scaledDelta, double unscaledDelta);
  static void EndOfFrame();
  static double Now(Clock clock);
  // Forgets every wait (the frames themselves belong to the Runtime).
  static void Reset();

  static void WaitNextFrame(FrameId id);
  static void WaitEndOfFrame(FrameId id);
  static void WaitUntil(FrameId id, std::function<bool()> condition);
  static void WaitUntilTime(FrameId id, Clock clock, double time);
};

namespace detail {
template <class Register>
struct FrameAwaiter {
  Register registerWait;
  bool ready = false;
  bool await_ready() const noexcept { return ready; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> awaiting) {
    registerWait(awaiting.promise().Id());
  }
  void await_resume() const noexcept {}
};
template <class R>
FrameAwaiter<R> MakeAwaiter(R r, bool ready = false) {
  return FrameAwaiter<R>{std::move(r), ready};
}
}  // namespace detail

// co_await NextFrame(): continue at the next frame's tick.
inline auto NextFrame() {
  return detail::MakeAwaiter([](FrameId id) { Scheduler::WaitNextFrame(id); });
}

// co_await EndOfFrame(): continue once this frame has been drawn.
inline auto EndOfFrame() {
  return detail::MakeAwaiter([](FrameId id) { Scheduler::WaitEndOfFrame(id); });
}

// co_await WaitUntil(cond): continue at the first frame tick at which cond
// holds (at once when it already holds).
inline auto WaitUntil(std::function<bool()> condition) {
  const bool ready = condition();
  return detail::MakeAwaiter([c = std::move(condition)](FrameId id) mutable { Scheduler::WaitUntil(id, std::move(c)); },
                             ready);
}

// co_await Delay(s): continue at the first tick at least s seconds later on
// the given clock. Scaled time stands still at time scale 0.
inline auto Delay(double seconds, Clock clock = Clock::Scaled) {
  const double due = Scheduler::Now(clock) + seconds;
  return detail::MakeAwaiter([clock, due](FrameId id) { Scheduler::WaitUntilTime(id, clock, due); });
}

}  // namespace Tasks
