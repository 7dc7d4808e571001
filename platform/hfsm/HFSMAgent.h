#pragma once
// The agent component: one hierarchical state machine per agent, held in the frame.
// It is plain data (asset ids and a count), so a frame copy copies the machine and the
// frame's checksum covers it; the graph itself lives in read-only assets.
#include <cstdint>

#include "platform/sim/AssetId.h"

namespace Sim {

struct HFSMAgent {
  // Deepest nesting of states a graph may use; deeper graphs are refused when loaded.
  static constexpr int MaxDepth = 8;

  // The root graph the machine runs; none while the machine was never initialised.
  AssetId Root;  // an HFSMRoot
  // Active states, outermost first: Active[0] is a top-level state, Active[Depth - 1] the leaf.
  AssetId Active[MaxDepth];
  int32_t Depth = 0;

  bool IsRunning() const { return Depth > 0; }
};

}  // namespace Sim
