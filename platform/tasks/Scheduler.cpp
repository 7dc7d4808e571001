/*
 * Holds the ids of waiting coroutines and resumes them through Runtime once their frame, time or
 * condition comes. Tick moves both clocks first, then serves posted frames, next-frame waits,
 * timed waits and conditions in that order; EndOfFrame is called separately. A wait leaves its
 * list before its coroutine resumes, so it fires once and must be registered again.
 */
#include "platform/tasks/Scheduler.h"

#include <utility>

namespace Tasks {
namespace {

struct TimedWait {
  FrameId id;
  Clock clock;
  double due;
};

struct ConditionWait {
  FrameId id;
  std::function<bool()> condition;
};

struct SchedulerState {
  double scaledNow = 0;
  double unscaledNow = 0;
  std::vector<FrameId> nextFrame;
  std::vector<FrameId> endOfFrame;
  std::vector<ConditionWait> conditions;
  std::vector<TimedWait> timed;
};

SchedulerState& S() {
  static SchedulerState state;
  return state;
}

void ResumeAll(std::vector<FrameId> ids) {
  for (FrameId id : ids) Runtime::Resume(id);
}

}  // namespace

void Scheduler::Tick(double scaledDelta, double unscaledDelta) {
  auto& s = S();
  s.scaledNow += scaledDelta;
  s.unscaledNow += unscaledDelta;
  Runtime::Pump();

  // Waits registered while resuming belong to the next frame: work on snapshots.
  ResumeAll(std::exchange(s.nextFrame, {}));

  std::vector<TimedWait> timed = std::exchange(s.timed, {});
  // Due ids are resumed only after the sorting, so a timed wait they add is first tested in the
  // next tick.
  std::vector<FrameId> due;
  for (auto& w : timed) {
    // A wait due at 1.5 goes back while its clock reads 1.0; after a step of 0.5 it is resumed, as
    // equality counts.
    if (Now(w.clock) >= w.due) {
      due.push_back(w.id);
    } else {
      s.timed.push_back(w);
    }
  }
  ResumeAll(std::move(due));

  std::vector<ConditionWait> conditions = std::exchange(s.conditions, {});
  for (auto& w : conditions) {
    if (Runtime::DropIfOrphaned(w.id)) continue;  // never test a dead owner's condition
    bool holds = false;
    try {
      holds = w.condition();
    } catch (...) {
      holds = true;  // a condition that throws releases its waiter instead of stalling it
    }
    if (holds) {
      Runtime::Resume(w.id);
    } else {
      s.conditions.push_back(std::move(w));
    }
  }
  // Frames posted by the resumes above still run in this tick.
  Runtime::Pump();
}

void Scheduler::EndOfFrame() {
  ResumeAll(std::exchange(S().endOfFrame, {}));
  Runtime::Pump();
}

double Scheduler::Now(Clock clock) { return clock == Clock::Scaled ? S().scaledNow : S().unscaledNow; }

void Scheduler::Reset() {
  // Only the waits are forgotten: both clocks keep their time, and the coroutines stay registered
  // with Runtime.
  auto& s = S();
  s.nextFrame.clear();
  s.endOfFrame.clear();
  s.conditions.clear();
  s.timed.clear();
}

void Scheduler::WaitNextFrame(FrameId id) { S().nextFrame.push_back(id); }
void Scheduler::WaitEndOfFrame(FrameId id) { S().endOfFrame.push_back(id); }
void Scheduler::WaitUntil(FrameId id, std::function<bool()> condition) {
  S().conditions.push_back({id, std::move(condition)});
}
void Scheduler::WaitUntilTime(FrameId id, Clock clock, double time) { S().timed.push_back({id, clock, time}); }

}  // namespace Tasks
