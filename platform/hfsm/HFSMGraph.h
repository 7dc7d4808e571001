#pragma once
// A state-machine graph as authored data: a root asset names its states; each state
// names its parent, its children, its action lists and its guarded transitions.
#include <vector>

#include "platform/hfsm/HFSMNodes.h"
#include "platform/sim/Assets.h"

namespace Sim {

class HFSMState;

struct HFSMTransition {
  AssetRef<HFSMDecision> Decision;  // guards the transition
  AssetRef<HFSMState> Target;       // where the machine goes
};

class HFSMState : public ConfigAsset {
 public:
  AssetRef<HFSMState> Parent;                      // none for a top-level state
  std::vector<AssetRef<HFSMState>> ChildrenLinks;  // the first child is entered with its parent
  std::vector<AssetRef<HFSMAction>> OnEnterLinks;  // each list runs in order
  std::vector<AssetRef<HFSMAction>> OnUpdateLinks;
  std::vector<AssetRef<HFSMAction>> OnExitLinks;
  std::vector<HFSMTransition> Transitions;  // tested in this order
};

class HFSMRoot : public ConfigAsset {
 public:
  AssetRef<HFSMState> InitialState;              // the top-level state a new machine starts in
  std::vector<AssetRef<HFSMState>> StatesLinks;  // every state of the graph
};

}  // namespace Sim
