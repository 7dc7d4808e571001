/*
 * Drives coroutine tasks by hand and checks when they resume and how they end. A task runs at once
 * up to its first suspension; after that Scheduler ticks continue frame waits and delays, while a
 * TaskSource continues its awaiter directly. Runtime and Scheduler state is shared by the tests,
 * so the fixture clears it after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

using namespace Tasks;

namespace {

class TasksTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Runtime::DestroyAll();
    Scheduler::Reset();
    // A handler may capture a test's locals and must not stay installed for the next test.
    Runtime::SetUnobservedFaultHandler(nullptr);
  }
  static void Frame(double dt = 1.0 / 60) {
    Scheduler::Tick(dt, dt);
    Scheduler::EndOfFrame();
  }
};

// Both references are used across suspensions, so the variables must outlive the task.
Task<int> WaitForFlag(const bool& flag, int& checks) {
  co_await WaitUntil([&] {
    ++checks;
    return flag;
  });
  co_return 42;
}

TEST_F(TasksTest, ConditionIsTestedOncePerFrameUntilItHolds) {
  bool flag = false;
  int checks = 0;
  Task<int> t = WaitForFlag(flag, checks);
  EXPECT_EQ(t.Status(), TaskStatus::Pending);
  Frame();
  Frame();
  EXPECT_EQ(checks, 3);  // once when awaited, once per frame
  flag = true;
  Frame();
  EXPECT_EQ(t.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(t.Result(), 42);
}

Task<> Fails() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

Task<std::string> Outer() {
  try {
    co_await Fails();
  } catch (const std::exception& e) {
    co_return std::string("caught ") + e.what();
  }
  co_return "none";
}

TEST_F(TasksTest, FaultsReachTheAwaiterAndStatusesAreStable) {
  Task<std::string> t = Outer();
  Frame();
  ASSERT_TRUE(t.Succeeded());
  EXPECT_EQ(t.Result(), "caught boom");
  // Pins the numeric values, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(TaskStatus::Pending), 0);
  EXPECT_EQ(static_cast<int>(TaskStatus::Succeeded), 1);
  EXPECT_EQ(static_cast<int>(TaskStatus::Faulted), 2);
  EXPECT_EQ(static_cast<int>(TaskStatus::Cancelled), 3);
}

TEST_F(TasksTest, UnobservedFaultIsReported) {
  int reported = 0;
  Runtime::SetUnobservedFaultHandler([&](std::exception_ptr) { ++reported; });
  { Fails(); }
  // The task was dropped without an awaiter, yet it still runs on to its throw, which then goes to
  // the handler.
  Frame();
  EXPECT_EQ(reported, 1);
}

TEST_F(TasksTest, EmptyTaskCountsAsFinished) {
  Task<> empty;
  EXPECT_TRUE(empty.IsDone());
  EXPECT_TRUE(empty.IsEmpty());
}

// LifeToken is how the runtime learns that the object behind a member coroutine is gone.
struct Owner {
  std::shared_ptr<const char> life = std::make_shared<const char>(0);
  std::weak_ptr<const void> LifeToken() const { return life; }
  int touched = 0;
  Task<> Routine() {
    co_await NextFrame();
    ++touched;
  }
};

TEST_F(TasksTest, RoutineOfADeadOwnerIsCancelledInsteadOfResumed) {
  auto owner = std::make_unique<Owner>();
  Task<> t = owner->Routine();
  // Only the token expires; the Owner itself stays allocated, so reading touched below is valid.
  owner->life.reset();  // the object is destroyed; its memory may stay a while
  Frame();
  EXPECT_EQ(owner->touched, 0);
  EXPECT_EQ(t.Status(), TaskStatus::Cancelled);
  EXPECT_EQ(Runtime::LiveFrames(), 0u);
}

Task<> AwaitCancelled(Task<> inner, bool& sawCancel) {
  try {
    co_await inner;
  } catch (const CancelledError&) {
    sawCancel = true;
    // Rethrowing is what makes this task end as Cancelled too; swallowing the error would let it
    // succeed.
    throw;
  }
}

TEST_F(TasksTest, CancellationPropagatesToAwaiters) {
  TaskSource<> source;
  bool saw = false;
  Task<> t = AwaitCancelled(source.GetTask(), saw);
  source.SetCancelled();
  // No frame runs in between: SetCancelled resumes the awaiter before it returns.
  EXPECT_TRUE(saw);
  EXPECT_EQ(t.Status(), TaskStatus::Cancelled);
}

Task<> Timed(Clock clock, double seconds, bool& done) {
  co_await Delay(seconds, clock);
  done = true;
}

TEST_F(TasksTest, ScaledWaitsStandStillAtTimeScaleZeroUnscaledOnesDoNot) {
  bool scaled = false, unscaled = false;
  Timed(Clock::Scaled, 0.5, scaled);
  Timed(Clock::Unscaled, 0.5, unscaled);
  // 60 ticks add up to one unscaled second, twice the wait, while scaled time stays at 0.
  for (int i = 0; i < 60; ++i) Scheduler::Tick(0.0, 1.0 / 60);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(unscaled);
}

TEST_F(TasksTest, DestroyAllReleasesSuspendedFrames) {
  TaskSource<int> never;
  auto waiter = [](Task<int> t) -> Task<int> { co_return co_await t; };
  Task<int> t = waiter(never.GetTask());
  // Only the waiter is a coroutine; the source's task adds no frame.
  EXPECT_EQ(Runtime::LiveFrames(), 1u);
  Runtime::DestroyAll();
  EXPECT_EQ(Runtime::LiveFrames(), 0u);
  // The handle outlives the destroyed frame and can still be asked for its status.
  EXPECT_EQ(t.Status(), TaskStatus::Cancelled);
}

}  // namespace
