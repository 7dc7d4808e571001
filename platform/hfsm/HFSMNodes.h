#pragma once
// The nodes a state-machine graph is built from. The game derives its decisions and
// actions from these two bases; the composite decisions below combine other decisions.
#include <vector>

#include "platform/sim/Assets.h"
#include "platform/sim/EntityHandle.h"

namespace Sim {

class Frame;

// Guards a transition: asked with the frame and the agent, answers whether to take it.
class HFSMDecision : public ConfigAsset {
 public:
  virtual bool Decide(Frame& f, EntityHandle agent) const = 0;
};

// Runs when a state is entered, updated or left.
class HFSMAction : public ConfigAsset {
 public:
  virtual void Update(Frame& f, EntityHandle agent) const = 0;
};

// True when every listed decision is (asked in order, stopping at the first false one).
class AndDecision : public HFSMDecision {
 public:
  std::vector<AssetRef<HFSMDecision>> Decisions;
  bool Decide(Frame& f, EntityHandle agent) const override;
};

// True when any listed decision is (asked in order, stopping at the first true one).
class OrDecision : public HFSMDecision {
 public:
  std::vector<AssetRef<HFSMDecision>> Decisions;
  bool Decide(Frame& f, EntityHandle agent) const override;
};

// The opposite of one decision; a missing decision counts as false, so Not answers true.
class NotDecision : public HFSMDecision {
 public:
  AssetRef<HFSMDecision> Decision;
  bool Decide(Frame& f, EntityHandle agent) const override;
};

// Always true: an unconditional transition.
class TrueDecision : public HFSMDecision {
 public:
  bool Decide(Frame& f, EntityHandle agent) const override;
};

}  // namespace Sim
