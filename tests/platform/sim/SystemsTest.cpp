/*
 * Runs systems through a SimulationRunner and a Frame and checks what they write into a shared
 * log. A signal calls the enabled systems directly, in list order and nested, while an event
 * raised during Start or Tick reaches its subscribers only once that call has done its work.
 * MakeRunner builds the list A, B, signal-only, C used by the signal, tick and timing tests; the
 * event and sink tests set up their own. Systems and callbacks hold references to locals of the
 * test, so those locals are declared before the runner and outlive it.
 */
#include <gtest/gtest.h>

#include "platform/sim/SimulationRunner.h"
#include "tests/platform/sim/TestComponents.h"

namespace Sim {
namespace {

using Testing::Counters;
using Testing::RegisterTestLayout;

using Log = std::vector<std::string>;

class ISignalPing {
 public:
  virtual ~ISignalPing() = default;
  virtual void OnPing(Frame& f, int32_t depth) = 0;
};

struct EventTicked {
  // The ids 3 and 0 keep the two events apart and leave a gap, so ids need not be adjacent.
  static constexpr int32_t Id = 3;
  int32_t Tick;
};
struct EventStarted {
  static constexpr int32_t Id = 0;
};

// Logs its updates and pings; the first one re-raises a ping (nested) and raises events.
class Recorder : public TickSystem, public ISignalPing {
 public:
  Recorder(std::string name, Log& log, bool nests = false) : name_(std::move(name)), log_(log), nests_(nests) {}
  void OnInit(Frame& f) override {
    log_.push_back(name_ + " init");
    if (nests_) f.RaiseEvent(EventStarted{});
  }
  void Update(Frame& f) override {
    log_.push_back(name_ + " update " + std::to_string(f.Number));
    if (nests_) f.RaiseEvent(EventTicked{f.Number});
  }
  void OnPing(Frame& f, int32_t depth) override {
    log_.push_back(name_ + " ping " + std::to_string(depth));
    // The nested ping carries depth 1, which fails this test, so the recursion ends after one
    // level.
    if (nests_ && depth == 0) f.Signal(&ISignalPing::OnPing, 1);
  }

 private:
  std::string name_;
  Log& log_;
  bool nests_;
};

// Takes pings but has no Update, so it is absent from the init and update lines the tests expect.
class SignalOnly : public SignalSystem, public ISignalPing {
 public:
  explicit SignalOnly(Log& log) : log_(log) {}
  void OnPing(Frame&, int32_t depth) override { log_.push_back("signal-only ping " + std::to_string(depth)); }

 private:
  Log& log_;
};

// A type of its own, so that SystemDisable<Muted>() hits B and leaves A and C, which are plain
// Recorders, running.
class Muted : public Recorder {
 public:
  using Recorder::Recorder;
};

struct TestConfig : RuntimeConfigBase {
  void SerializeUserData(BitStream&) override {}
};

// The runner comes back already started, so the log holds the three init lines; tests that look at
// later messages clear it first.
std::unique_ptr<SimulationRunner> MakeRunner(Log& log) {
  RegisterTestLayout();
  RunnerSetup setup;
  setup.Systems.push_back(std::make_unique<Recorder>("A", log, true));
  setup.Systems.push_back(std::make_unique<Muted>("B", log));
  setup.Systems.push_back(std::make_unique<SignalOnly>(log));
  setup.Systems.push_back(std::make_unique<Recorder>("C", log));
  auto runner = std::make_unique<SimulationRunner>(std::move(setup));
  runner->Start(std::make_shared<TestConfig>());
  return runner;
}

TEST(Signals, ReachEnabledSystemsInListOrderAtOnceAndNested) {
  Log log;
  auto runner = MakeRunner(log);
  Frame& f = runner->Latest();
  f.SystemDisable<Muted>();
  EXPECT_FALSE(f.SystemIsEnabled<Muted>());
  log.clear();
  f.Signal(&ISignalPing::OnPing, 0);
  // A raises ping 1 from inside ping 0, and that inner signal runs through A, signal-only and C
  // before the outer one goes on to signal-only. B is disabled and misses both.
  EXPECT_EQ(log, (Log{"A ping 0", "A ping 1", "signal-only ping 1", "C ping 1", "signal-only ping 0", "C ping 0"}));

  f.SystemEnable<Muted>();
  log.clear();
  f.Signal(&ISignalPing::OnPing, 2);
  EXPECT_EQ(log, (Log{"A ping 2", "B ping 2", "signal-only ping 2", "C ping 2"}));
}

TEST(Systems, StartInitialisesInOrderAndTicksSkipDisabledSystems) {
  Log log;
  auto runner = MakeRunner(log);
  EXPECT_EQ(log, (Log{"A init", "B init", "C init"}));
  log.clear();
  runner->Tick();
  runner->Latest().SystemDisable<Muted>();
  runner->Tick();
  EXPECT_EQ(log, (Log{"A update 1", "B update 1", "C update 1", "A update 2", "C update 2"}));
}

TEST(Events, AreDeliveredAfterTheTickByIdToSubscribers) {
  Log log;
  RegisterTestLayout();
  std::vector<std::string> seen;
  // Only the addresses of these two are used, as keys that tell the subscribers apart when one is
  // removed.
  int listener = 0, other = 0;
  RunnerSetup setup;
  setup.Systems.push_back(std::make_unique<Recorder>("A", log, true));
  SimulationRunner runner(std::move(setup));
  // Subscribing has to come before Start, because A raises EventStarted from its OnInit.
  runner.Events().Subscribe<EventStarted>(&listener, [&](const EventStarted&) { seen.push_back("started"); });
  runner.Events().Subscribe<EventTicked>(&listener, [&](const EventTicked& e) {
    seen.push_back("ticked " + std::to_string(e.Tick) + " after " + log.back());
  });
  runner.Events().Subscribe<EventTicked>(&other, [&](const EventTicked&) { seen.push_back("other"); });
  runner.Start(std::make_shared<TestConfig>());
  EXPECT_EQ(seen, (std::vector<std::string>{"started"}));
  runner.Tick();
  // Removes by key, so the second tick no longer adds "other" while the listener still hears it.
  runner.Events().UnsubscribeAll(&other);
  runner.Tick();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"started", "ticked 1 after A update 1", "other", "ticked 2 after A update 2"}));
  EXPECT_TRUE(runner.Latest().Events().Records().empty());
}

TEST(Runner, HandsLogMessagesToItsSink) {
  RegisterTestLayout();
  std::vector<std::string> lines;
  RunnerSetup setup;
  setup.Log = [&](LogLevel level, std::string_view text) {
    lines.push_back((level == LogLevel::Error ? "error " : "") + std::string(text));
  };
  SimulationRunner runner(std::move(setup));
  runner.Start(std::make_shared<TestConfig>());
  runner.Latest().Log(LogLevel::Error, "wtf");
  EXPECT_EQ(lines, (std::vector<std::string>{"error wtf"}));
  Frame quiet(Testing::MakeContext());
  quiet.Log(LogLevel::Info, "dropped");  // no sink: nothing happens
}

TEST(Runner, RunsWholeTicksAtSixtyASecondFromThePassedTime) {
  Log log;
  auto runner = MakeRunner(log);
  using std::chrono::microseconds;
  EXPECT_EQ(runner->Update(microseconds(8333)), 0);
  // 8333 + 8334 = 16667 microseconds, just over a sixtieth of a second (16666.7), so the time left
  // from the first call completes one tick.
  EXPECT_EQ(runner->Update(microseconds(8334)), 1);
  // A whole second is worth 60 ticks, but one call runs no more than the cap.
  EXPECT_EQ(runner->Update(microseconds(1000000)), SimulationRunner::MaxTicksPerUpdate);
  EXPECT_EQ(runner->Update(microseconds(-5)), 0);
  EXPECT_EQ(runner->Latest().Number, 1 + SimulationRunner::MaxTicksPerUpdate);
  // 65536 / 60 = 1092.27, cut to a whole raw step.
  EXPECT_EQ(runner->Latest().DeltaTime().Raw, 1092);
}

}  // namespace
}  // namespace Sim
