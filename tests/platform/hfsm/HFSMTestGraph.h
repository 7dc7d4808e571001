/*
 * Builds a state graph in memory and makes its running order visible. Graph gives each asset the
 * next id and stores it in one database, while its logging actions and switch decisions write to
 * the one Log it owns. Parents must be created before their children, transitions are then added
 * by state name, and Finish comes last to store the root. The nodes keep references to that Log,
 * so a Graph must outlive their use and must not be copied or moved once it has states.
 */
#pragma once
// A small graph builder for the state-machine tests: actions write their name into a log,
// decisions read switches the test sets, so a test can read the order nodes ran in.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/hfsm/HFSM.h"
#include "platform/hfsm/HFSMNodes.h"
#include "platform/sim/Frame.h"

namespace Sim::HFSMTest {

struct Log {
  std::vector<std::string> Lines;
  std::map<std::string, bool> Switches;
};

class LogAction : public HFSMAction {
 public:
  LogAction(Log& log, std::string line) : log_(log), line_(std::move(line)) {}
  void Update(Frame&, EntityHandle) const override { log_.Lines.push_back(line_); }

 private:
  // A reference, so the const Update can still write to the log it points to.
  Log& log_;
  std::string line_;
};

class SwitchDecision : public HFSMDecision {
 public:
  SwitchDecision(Log& log, std::string name) : log_(log), name_(std::move(name)) {}
  bool Decide(Frame&, EntityHandle) const override {
    log_.Lines.push_back("ask " + name_);
    // The index operator inserts false for an unknown name, so a test sets just the switches it
    // wants true.
    return log_.Switches[name_];
  }

 private:
  Log& log_;
  std::string name_;
};

class RemoveMachineAction : public HFSMAction {
 public:
  void Update(Frame& f, EntityHandle agent) const override { HFSM::Remove(f, agent); }
};

// Builds assets with ids from 1 up into one database.
class Graph {
 public:
  Graph() : assets(std::make_shared<AssetDatabase>()) {}

  template <class T>
  AssetRef<T> Add(std::shared_ptr<T> asset, std::string path) {
    // Ids follow creation order. State adds three actions before the state itself, so in a new
    // graph the first state gets id 4 and the second id 8.
    asset->Id = AssetId{next_++};
    asset->Path = std::move(path);
    assets->Add(asset);
    return AssetRef<T>{asset->Id};
  }

  // A state with enter/update/exit actions that log "<name> enter" and so on.
  AssetRef<HFSMState> State(const std::string& name, AssetRef<HFSMState> parent = {}) {
    auto state = std::make_shared<HFSMState>();
    state->Parent = parent;
    for (const char* phase : {"enter", "update", "exit"}) {
      auto ref = Add<HFSMAction>(std::make_shared<LogAction>(log, name + " " + phase), name + "." + phase);
      auto& list = std::string(phase) == "enter"    ? state->OnEnterLinks
                   : std::string(phase) == "update" ? state->OnUpdateLinks
                                                    : state->OnExitLinks;
      list.push_back(ref);
    }
    AssetRef<HFSMState> ref = Add(state, name);
    states_[name] = state;
    // Children are listed in creation order. With no parent given, nothing is found and the state
    // stays at the top level.
    if (auto parentState = assets->Find(parent)) parentState->ChildrenLinks.push_back(ref);
    root->StatesLinks.push_back(ref);
    return ref;
  }

  // Gives direct access for edits; an unknown name throws std::out_of_range.
  HFSMState& operator[](const std::string& name) { return *states_.at(name); }

  AssetRef<HFSMDecision> Switch(const std::string& name) {
    return Add<HFSMDecision>(std::make_shared<SwitchDecision>(log, name), "switch." + name);
  }

  void Transition(const std::string& from, AssetRef<HFSMDecision> decision, AssetRef<HFSMState> to) {
    // The order of these calls is the order in which a state's transitions are asked.
    states_.at(from)->Transitions.push_back({decision, to});
  }

  void Finish(AssetRef<HFSMState> initial) {
    root->InitialState = initial;
    Add(root, "root");
  }

  Log log;
  std::shared_ptr<AssetDatabase> assets;
  std::shared_ptr<HFSMRoot> root = std::make_shared<HFSMRoot>();

 private:
  uint64_t next_ = 1;
  std::map<std::string, std::shared_ptr<HFSMState>> states_;
};

}  // namespace Sim::HFSMTest
