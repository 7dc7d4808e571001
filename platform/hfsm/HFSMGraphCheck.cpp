/*
 * Walks a graph from its root and returns the first problem as text. The initial state is checked
 * first, then each listed state with its parents, children, actions and transitions, and composite
 * decisions are opened recursively. An empty string means no problem at every level, and callers
 * put the name of their own asset in front of an error on its way out.
 */
#include "platform/hfsm/HFSMGraphCheck.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/hfsm/HFSMAgent.h"

namespace Sim::HFSM {
namespace {

std::string Name(const ConfigAsset& asset) {
  return "'" + (asset.Path.empty() ? std::to_string(asset.Id.Value) : asset.Path) + "'";
}
std::string Name(AssetId id) { return "asset " + std::to_string(id.Value); }

// Holds references to the database and root, so it must not outlive them; CheckGraph makes a new
// one for each call.
class Checker {
 public:
  Checker(const AssetDatabase& assets, const HFSMRoot& root) : assets_(assets), root_(root) {}

  std::string Run() {
    const HFSMState* initial = assets_.Find(root_.InitialState);
    if (!initial)
      return "state machine " + Name(root_) + ": initial state " + Name(root_.InitialState.Id) + " is missing";
    if (!initial->Parent.IsNone())
      return "state machine " + Name(root_) + ": initial state " + Name(*initial) + " has a parent";
    if (!InGraph(root_.InitialState))
      return "state machine " + Name(root_) + ": initial state is not listed in StatesLinks";
    for (AssetRef<HFSMState> ref : root_.StatesLinks) {
      const HFSMState* state = assets_.Find(ref);
      if (!state) return "state machine " + Name(root_) + ": state " + Name(ref.Id) + " is missing";
      if (std::string e = CheckState(*state); !e.empty()) return "state " + Name(*state) + ": " + e;
    }
    return {};
  }

 private:
  bool InGraph(AssetRef<HFSMState> ref) const {
    return std::find(root_.StatesLinks.begin(), root_.StatesLinks.end(), ref) != root_.StatesLinks.end();
  }

  std::string CheckState(const HFSMState& state) {
    int depth = 1;
    // depth counts the state itself and then each ancestor. With a MaxDepth of 8, seven ancestors
    // pass and an eighth is refused, which also ends a parent loop.
    for (const HFSMState* s = &state; !s->Parent.IsNone(); ++depth) {
      if (depth >= HFSMAgent::MaxDepth)
        return "nested deeper than " + std::to_string(HFSMAgent::MaxDepth) + " states (or a parent loop)";
      const HFSMState* parent = assets_.Find(s->Parent);
      if (!parent) return "parent " + Name(s->Parent.Id) + " is missing";
      s = parent;
    }
    // Counting goes on from the ancestors, so the limit covers the whole path: a state with four
    // above it has room for three levels of first children.
    for (const HFSMState* s = &state; !s->ChildrenLinks.empty(); ++depth) {
      if (depth >= HFSMAgent::MaxDepth)
        return "nested deeper than " + std::to_string(HFSMAgent::MaxDepth) + " states (or a child loop)";
      s = assets_.Find(s->ChildrenLinks.front());
      if (!s) return "first child is missing";
    }
    for (AssetRef<HFSMState> childRef : state.ChildrenLinks) {
      const HFSMState* child = assets_.Find(childRef);
      if (!child) return "child " + Name(childRef.Id) + " is missing";
      // Entering a state climbs the Parent links and then descends ChildrenLinks, so both must
      // describe the same tree.
      if (child->Parent.Id != state.Id) return "child " + Name(*child) + " names another parent";
    }
    for (const auto* list : {&state.OnEnterLinks, &state.OnUpdateLinks, &state.OnExitLinks})
      for (AssetRef<HFSMAction> action : *list)
        if (!assets_.Find(action)) return "action " + Name(action.Id) + " is missing";
    for (const HFSMTransition& t : state.Transitions) {
      // Run checks just the states in StatesLinks, so a target that exists but is not listed there
      // is refused too.
      if (!assets_.Find(t.Target) || !InGraph(t.Target))
        return "transition target " + Name(t.Target.Id) + " is not a state of the graph";
      std::vector<AssetId> stack;
      if (std::string e = CheckDecision(t.Decision, stack); !e.empty()) return e;
    }
    return {};
  }

  std::string CheckDecision(AssetRef<HFSMDecision> ref, std::vector<AssetId>& stack) {
    const HFSMDecision* decision = assets_.Find(ref);
    if (!decision) return "decision " + Name(ref.Id) + " is missing";
    // The stack is the chain of decisions being opened, so meeting one again is a cycle. Two parts
    // that share a third are fine, as it is popped after its first visit.
    if (std::find(stack.begin(), stack.end(), ref.Id) != stack.end())
      return "decision " + Name(*decision) + " contains itself";
    // A decision shared by several transitions is opened once; it enters checked_ only after all
    // its parts have passed.
    if (checked_.count(ref.Id)) return {};
    stack.push_back(ref.Id);
    std::vector<AssetRef<HFSMDecision>> parts;
    // A decision of any other kind leaves parts empty and ends the descent.
    if (auto* a = dynamic_cast<const AndDecision*>(decision)) parts = a->Decisions;
    if (auto* o = dynamic_cast<const OrDecision*>(decision)) parts = o->Decisions;
    if (auto* n = dynamic_cast<const NotDecision*>(decision)) parts = {n->Decision};
    for (AssetRef<HFSMDecision> part : parts)
      if (std::string e = CheckDecision(part, stack); !e.empty()) return e;
    stack.pop_back();
    checked_.insert(ref.Id);
    return {};
  }

  const AssetDatabase& assets_;
  const HFSMRoot& root_;
  std::set<AssetId> checked_;
};

}  // namespace

std::string CheckGraph(const AssetDatabase& assets, const HFSMRoot& root) { return Checker(assets, root).Run(); }

}  // namespace Sim::HFSM
