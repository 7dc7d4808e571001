#include "platform/hfsm/HFSM.h"

#include <vector>

#include "platform/hfsm/HFSMNodes.h"
#include "platform/sim/Frame.h"
#include "platform/sim/FrameSerializer.h"

namespace Sim::HFSM {
namespace {

struct Path {
  AssetId States[HFSMAgent::MaxDepth];
  int Depth = 0;
};

Path PathOf(const HFSMAgent& agent) {
  Path p;
  p.Depth = agent.Depth;
  for (int i = 0; i < agent.Depth; ++i) p.States[i] = agent.Active[i];
  return p;
}

const HFSMState* FindState(Frame& f, AssetId id) { return f.FindAsset<HFSMState>(id); }
const HFSMState* FindState(Frame& f, AssetRef<HFSMState> ref) { return f.FindAsset(ref); }

// The machine is still the one the step started with: same agent, same root, same path.
bool Unchanged(Frame& f, EntityHandle agent, AssetId root, const Path& expected) {
  const HFSMAgent* now = f.Get<HFSMAgent>(agent);
  if (!now || now->Root != root || now->Depth != expected.Depth) return false;
  for (int i = 0; i < expected.Depth; ++i)
    if (now->Active[i] != expected.States[i]) return false;
  return true;
}

// Runs one action list; false when a node changed the machine under us.
bool Run(Frame& f, EntityHandle agent, AssetId root, const Path& path,
         const std::vector<AssetRef<HFSMAction>>& actions) {
  for (AssetRef<HFSMAction> ref : actions) {
    if (const HFSMAction* action = f.FindAsset(ref)) {
      action->Update(f, agent);
      if (!Unchanged(f, agent, root, path)) return false;
    }
  }
  return true;
}

// Path from the top-level state down to `target`, then its first children down to a leaf.
// `targetLevel` receives the index of `target` in it. False for a broken or too deep graph.
bool PathTo(Frame& f, AssetRef<HFSMState> target, Path& out, int& targetLevel) {
  AssetId up[HFSMAgent::MaxDepth];
  int count = 0;
  for (AssetRef<HFSMState> ref = target; !ref.IsNone();) {
    const HFSMState* state = FindState(f, ref);
    if (!state || count == HFSMAgent::MaxDepth) return false;
    up[count++] = ref.Id;
    ref = state->Parent;
  }
  if (count == 0) return false;
  out.Depth = 0;
  for (int i = count - 1; i >= 0; --i) out.States[out.Depth++] = up[i];
  targetLevel = out.Depth - 1;
  for (const HFSMState* state = FindState(f, target); !state->ChildrenLinks.empty();) {
    AssetRef<HFSMState> child = state->ChildrenLinks.front();
    state = FindState(f, child);
    if (!state || out.Depth == HFSMAgent::MaxDepth) return false;
    out.States[out.Depth++] = child.Id;
  }
  return true;
}

void Store(HFSMAgent& agent, const Path& path) {
  agent.Depth = path.Depth;
  for (int i = 0; i < HFSMAgent::MaxDepth; ++i) agent.Active[i] = i < path.Depth ? path.States[i] : AssetId::None();
}

// Leaves the current states down to the shared part and enters the target's path.
// False when a node changed the machine, so the step must stop.
bool Transit(Frame& f, EntityHandle agent, AssetId root, const Path& from, AssetRef<HFSMState> target) {
  Path to;
  int targetLevel = 0;
  if (!PathTo(f, target, to, targetLevel)) return true;  // refused: a graph the loader would reject
  int keep = 0;
  while (keep < targetLevel && keep < from.Depth && from.States[keep] == to.States[keep]) ++keep;

  Path leaving = from;
  for (int level = from.Depth - 1; level >= keep; --level) {
    if (const HFSMState* state = FindState(f, from.States[level]))
      if (!Run(f, agent, root, leaving, state->OnExitLinks)) return false;
  }
  HFSMAgent* machine = f.Get<HFSMAgent>(agent);
  if (!machine) return false;
  Store(*machine, to);
  for (int level = keep; level < to.Depth; ++level) {
    if (const HFSMState* state = FindState(f, to.States[level]))
      if (!Run(f, agent, root, to, state->OnEnterLinks)) return false;
  }
  return true;
}

}  // namespace

bool Init(Frame& f, EntityHandle agent, const HFSMRoot& root) {
  HFSMAgent* machine = f.Get<HFSMAgent>(agent);
  if (!machine) return false;
  Path start;
  int level = 0;
  if (!PathTo(f, root.InitialState, start, level)) return false;
  machine->Root = root.Id;
  Store(*machine, start);
  return true;
}

void Update(Frame& f, EntityHandle agent) {
  const HFSMAgent* machine = f.Get<HFSMAgent>(agent);
  if (!machine || !machine->IsRunning()) return;
  const AssetId root = machine->Root;
  Path active = PathOf(*machine);
  // The active states as found while asking transitions: still the active ones when none is taken.
  const HFSMState* states[HFSMAgent::MaxDepth];
  for (int level = 0; level < active.Depth; ++level) states[level] = FindState(f, active.States[level]);

  bool taken = false;
  for (int level = 0; level < active.Depth && !taken; ++level) {
    if (!states[level]) continue;
    for (const HFSMTransition& transition : states[level]->Transitions) {
      const bool yes = Decide(f, agent, transition.Decision);
      if (!Unchanged(f, agent, root, active)) return;
      if (yes) {
        if (!Transit(f, agent, root, active, transition.Target)) return;
        taken = true;
        break;
      }
    }
  }

  if (taken) {
    active = PathOf(*f.Get<HFSMAgent>(agent));
    for (int level = 0; level < active.Depth; ++level) states[level] = FindState(f, active.States[level]);
  }
  for (int level = 0; level < active.Depth; ++level) {
    if (states[level] && !Run(f, agent, root, active, states[level]->OnUpdateLinks)) return;
  }
}

void Remove(Frame& f, EntityHandle agent) { f.Remove<HFSMAgent>(agent); }

void RegisterComponents() {
  FrameLayout::RegisterComponent<HFSMAgent>("HFSMAgent", [](HFSMAgent& agent, FrameSerializer& s) {
    s.Serialize(agent.Root);
    s.Serialize(agent.Depth);
    for (AssetId& state : agent.Active) s.Serialize(state);
  });
}

bool Decide(Frame& f, EntityHandle agent, AssetRef<HFSMDecision> decision) {
  const HFSMDecision* node = f.FindAsset(decision);
  return node && node->Decide(f, agent);
}

}  // namespace Sim::HFSM
