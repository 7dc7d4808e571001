#pragma once

#include "simulation/rules/flowfield/FlowFieldSearch.h"
#include "simulation/rules/flowfield/MyQueue.h"
#include "simulation/rules/flowfield/TargetCorrection.h"

namespace Sim {

// The process-wide buffers of the flow-field algorithms, created on first use. Only the
// request queue carries anything from one tick to the next.
struct FlowFieldWork {
  SearchWork Search;
  CorrectionWork Correction;
  MyQueue<SearchOrder> Requests{100};
};

FlowFieldWork& SharedFlowFieldWork();

}  // namespace Sim
