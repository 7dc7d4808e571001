#pragma once
// Starting an agent's state machine, and the system that steps every machine once per tick.
#include "platform/hfsm/HFSMGraph.h"
#include "platform/sim/Systems.h"

namespace Sim {

struct HFSMHelper {
  // Starts the freshly spawned agent's machine from the root graph; nothing when the reference
  // names no graph or the agent carries no HFSMAgent.
  static void SetupHFSM(Frame& f, EntityHandle e, AssetRef<HFSMRoot> hfsmRoot);
};

class HFSMSystem : public TickSystem {
 public:
  void Update(Frame& f) override;
};

}  // namespace Sim
