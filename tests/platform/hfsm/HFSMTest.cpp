// The state-machine layer on its own: order of evaluation, enter and exit, removal, and the
// machine travelling with the frame.
#include <gtest/gtest.h>

#include "platform/hfsm/HFSM.h"
#include "platform/hfsm/HFSMGraphCheck.h"
#include "tests/platform/hfsm/HFSMTestGraph.h"

namespace Sim::HFSMTest {
namespace {

using Lines = std::vector<std::string>;

// Fixture used in two phases: the constructor makes the states, and Start completes the graph and
// creates the frame. Tests add their transitions, decisions and extra actions between the two.
struct Machine {
  // Graph: A (children A1, A2 (child A2a)) and B; starts in A.
  Machine() {
    // Runs for every Machine, and some tests build one per case, so registration has to tolerate
    // being repeated within a process.
    HFSM::RegisterComponents();
    a = g.State("A");
    a1 = g.State("A1", a);
    a2 = g.State("A2", a);
    a2a = g.State("A2a", a2);
    b = g.State("B");
  }
  // Call once per Machine: a second call would store the root again under a new id and replace the
  // frame that earlier callers hold by reference. The frame stays owned by the Machine.
  Frame& Start() {
    g.Finish(a);
    auto context = std::make_shared<FrameContext>();
    context->Assets = g.assets;
    frame = std::make_unique<Frame>(context);
    agent = frame->Create();
    frame->Add<HFSMAgent>(agent);
    // EXPECT rather than ASSERT, because ASSERT macros need a function that returns void.
    EXPECT_TRUE(HFSM::Init(*frame, agent, *g.root));
    return *frame;
  }
  // Clears the log first, so the result holds the lines of this one update, both the questions
  // asked of decisions and the actions run.
  Lines Step() {
    g.log.Lines.clear();
    HFSM::Update(*frame, agent);
    return g.log.Lines;
  }
  // Lists the active path from the outermost state to the deepest, as in A, A2, A2a. It is empty
  // once the component has been removed, thanks to the null test in the loop condition.
  Lines Active() const {
    Lines names;
    const HFSMAgent* m = frame->Get<HFSMAgent>(agent);
    for (int i = 0; m && i < m->Depth; ++i) names.push_back(frame->FindAsset<HFSMState>(m->Active[i])->Path);
    return names;
  }

  // Declared before the frame and so destroyed after it: the actions and decisions reached through
  // the frame's assets hold references to g.log.
  Graph g;
  AssetRef<HFSMState> a, a1, a2, a2a, b;
  std::unique_ptr<Frame> frame;
  EntityHandle agent;
};

// Finish names just A as the initial state, yet the active path goes on to A1, the child added
// first. The enter actions exist and would have logged, so the empty log shows that Init skips
// them.
TEST(HFSM, InitEntersTheInitialPathWithoutRunningActions) {
  Machine m;
  m.Start();
  EXPECT_TRUE(m.g.log.Lines.empty());
  EXPECT_EQ(m.Active(), (Lines{"A", "A1"}));
  EXPECT_EQ(m.Step(), (Lines{"A update", "A1 update"}));
}

// Covers two entities: one without the component, where Init returns false, and one with the
// component but no Init, where Update must leave the log empty.
TEST(HFSM, InitRefusesAnEntityWithoutAgentAndUpdateIgnoresIt) {
  Machine m;
  Frame& f = m.Start();
  EntityHandle plain = f.Create();
  EXPECT_FALSE(HFSM::Init(f, plain, *m.g.root));
  HFSM::Update(f, plain);
  EntityHandle idle = f.Create();
  f.Add<HFSMAgent>(idle);
  m.g.log.Lines.clear();
  HFSM::Update(f, idle);  // never initialised: nothing runs
  EXPECT_TRUE(m.g.log.Lines.empty());
}

// Questions go down the active path, and within a state in the order its transitions were added.
// The first true answer ends the asking, and the update actions of the new path still run in the
// same step.
TEST(HFSM, OuterTransitionsAreAskedFirstAndTheFirstTrueOneWins) {
  Machine m;
  auto outer = m.g.Switch("outer");
  auto inner1 = m.g.Switch("inner1");
  auto inner2 = m.g.Switch("inner2");
  m.g.Transition("A", outer, m.b);
  m.g.Transition("A1", inner1, m.a2);
  m.g.Transition("A1", inner2, m.b);
  m.Start();

  // No switch has been set, and an unset one reads as false, so all three are asked before the
  // updates.
  EXPECT_EQ(m.Step(), (Lines{"ask outer", "ask inner1", "ask inner2", "A update", "A1 update"}));

  // Both inner switches are true, but inner1 was added first, so inner2 is not even asked. A
  // belongs to the old and the new path and is neither left nor entered; A2 continues down to its
  // child A2a.
  m.g.log.Switches = {{"inner1", true}, {"inner2", true}};
  EXPECT_EQ(m.Step(), (Lines{"ask outer", "ask inner1", "A1 exit", "A2 enter", "A2a enter", "A update", "A2 update",
                             "A2a update"}));
  EXPECT_EQ(m.Active(), (Lines{"A", "A2", "A2a"}));

  // Exits run from the deepest state upward. The switch inner1 is still true, but it belongs to
  // A1, which is no longer active.
  m.g.log.Switches = {{"outer", true}, {"inner1", true}};
  EXPECT_EQ(m.Step(), (Lines{"ask outer", "A2a exit", "A2 exit", "A exit", "B enter", "B update"}));
  EXPECT_EQ(m.Active(), (Lines{"B"}));
}

// A target that is already active is left and entered again, together with what lies below it,
// while its parents stay. From A/A1, going to A1 restarts A1 alone, and going to A restarts both.
// A nested target such as A2a brings in its parents first, without passing through A1.
TEST(HFSM, TransitionTargetsAreEnteredDownwardAndAnActiveTargetIsReentered) {
  struct Case {
    const char* name;
    const char* from;
    // The table is built before any Machine exists, so it stores which member to use; m.*c.to
    // picks that state's reference from the case's own Machine.
    AssetRef<HFSMState> Machine::*to;
    Lines expected;
  };
  const Case cases[] = {
      {"into a nested state", "B", &Machine::a2a, {"B exit", "A enter", "A2 enter", "A2a enter"}},
      {"to itself", "B", &Machine::b, {"B exit", "B enter"}},
      {"parent to its active child", "A", &Machine::a1, {"A1 exit", "A1 enter"}},
      {"child to its parent", "A1", &Machine::a, {"A1 exit", "A exit", "A enter", "A1 enter"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machine m;
    auto go = m.g.Switch("go");
    m.g.Transition(c.from, go, m.*c.to);
    // The machine starts in A, so cases that begin in B need an extra transition and one step to
    // get there.
    if (std::string(c.from) == "B") m.g.Transition("A", m.g.Switch("toB"), m.b);
    m.Start();
    if (std::string(c.from) == "B") {
      m.g.log.Switches["toB"] = true;
      m.Step();
      m.g.log.Switches["toB"] = false;
    }
    m.g.log.Switches["go"] = true;
    Lines seen;
    // Drops the question and update lines, leaving just the order of exits and enters.
    for (const std::string& line : m.Step())
      if (line.find("enter") != std::string::npos || line.find("exit") != std::string::npos) seen.push_back(line);
    EXPECT_EQ(seen, c.expected);
  }
}

TEST(HFSM, CompositeDecisions) {
  // The "not" rows use x alone and the "true" row uses neither switch; the unused values are there
  // to fill the table.
  struct Case {
    const char* name;
    bool x, y, expected;
    int kind;  // 0 and, 1 or, 2 not x, 3 true
  };
  const Case cases[] = {
      {"and both", true, true, true, 0},    {"and one", true, false, false, 0},  {"and none", false, false, false, 0},
      {"or one", false, true, true, 1},     {"or none", false, false, false, 1}, {"not true", true, false, false, 2},
      {"not false", false, false, true, 2}, {"true", false, false, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machine m;
    auto x = m.g.Switch("x");
    auto y = m.g.Switch("y");
    AssetRef<HFSMDecision> decision;
    if (c.kind == 0) {
      auto d = std::make_shared<AndDecision>();
      d->Decisions = {x, y};
      decision = m.g.Add<HFSMDecision>(d, "and");
    } else if (c.kind == 1) {
      auto d = std::make_shared<OrDecision>();
      d->Decisions = {x, y};
      decision = m.g.Add<HFSMDecision>(d, "or");
    } else if (c.kind == 2) {
      auto d = std::make_shared<NotDecision>();
      d->Decision = x;
      decision = m.g.Add<HFSMDecision>(d, "not");
    } else {
      decision = m.g.Add<HFSMDecision>(std::make_shared<TrueDecision>(), "true");
    }
    m.g.Transition("A", decision, m.b);
    Frame& f = m.Start();
    m.g.log.Switches = {{"x", c.x}, {"y", c.y}};
    // Asks the decision directly, without a step, so the result doesn't depend on the transition
    // being taken.
    EXPECT_EQ(HFSM::Decide(f, m.agent, decision), c.expected);
  }
}

TEST(HFSM, RemovedMachinesAreNotSteppedAndRemovalInsideAStepStopsIt) {
  Machine m;
  auto remove = m.g.Add<HFSMAction>(std::make_shared<RemoveMachineAction>(), "remove");
  // Appended behind the logging action that State created, so "A update" is written before the
  // machine is removed.
  m.g["A"].OnUpdateLinks.push_back(remove);
  Frame& f = m.Start();
  EXPECT_EQ(m.Step(), (Lines{"A update"}));  // A1's update never runs: the machine is gone
  EXPECT_FALSE(f.Has<HFSMAgent>(m.agent));
  EXPECT_TRUE(m.Step().empty());
}

TEST(HFSM, TheMachineIsFrameDataCopiedAndCheckedWithTheFrame) {
  Machine m;
  m.g.Transition("A1", m.g.Switch("go"), m.b);
  Frame& f = m.Start();
  // Taken before the step, while both frames hold the same machine. Its checksum must stay the
  // same afterwards, which shows that the two share no machine state.
  Frame copy = f;
  const uint64_t before = f.CalculateChecksum();
  // The switch lives in the test's log and not in the frame, so the changed checksum comes from
  // the step itself.
  m.g.log.Switches["go"] = true;
  m.Step();
  EXPECT_NE(f.CalculateChecksum(), before);
  EXPECT_EQ(copy.CalculateChecksum(), before);
  EXPECT_EQ(copy.Get<HFSMAgent>(m.agent)->Depth, 2);  // the copy still runs A / A1
  EXPECT_EQ(m.Active(), (Lines{"B"}));
}

TEST(HFSM, GraphCheckNamesTheFirstProblem) {
  struct Case {
    const char* name;
    // Each case damages a fresh Machine before Finish, so no damage carries over. No frame is
    // needed, as the check reads just the assets and the root.
    void (*spoil)(Machine&);
    const char* message;  // a part of the report; empty: sound
  };
  const Case cases[] = {
      {"sound", [](Machine&) {}, ""},
      {"missing action", [](Machine& m) { m.g["B"].OnExitLinks.push_back({AssetId{999}}); },
       "action asset 999 is missing"},
      {"parent loop", [](Machine& m) { m.g["B"].Parent = m.b; }, "parent loop"},
      {"child naming another parent", [](Machine& m) { m.g["B"].ChildrenLinks.push_back(m.a1); },
       "names another parent"},
      {"self-containing decision",
       [](Machine& m) {
         // The decision has to be added first to get an id, and is then pointed at itself through
         // the shared pointer.
         auto d = std::make_shared<NotDecision>();
         AssetRef<HFSMDecision> ref = m.g.Add<HFSMDecision>(d, "loop");
         d->Decision = ref;
         m.g.Transition("B", ref, m.a);
       },
       "'loop' contains itself"},
      {"target outside the graph", [](Machine& m) { m.g.Transition("A", m.g.Switch("x"), {AssetId{998}}); },
       "not a state of the graph"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Machine m;
    c.spoil(m);
    m.g.Finish(m.a);
    const std::string report = HFSM::CheckGraph(*m.g.assets, *m.g.root);
    // Needs its own branch, because find with an empty text succeeds on any report.
    if (std::string(c.message).empty())
      EXPECT_EQ(report, "");
    else
      EXPECT_NE(report.find(c.message), std::string::npos) << report;
  }
}

}  // namespace
}  // namespace Sim::HFSMTest
