#pragma once

#include <string_view>

#include "platform/sim/Frame.h"
#include "simulation/flowfield/FlowFieldSearch.h"
#include "simulation/flowfield/MyQueue.h"
#include "simulation/flowfield/SearchCache.h"
#include "simulation/flowfield/TargetCorrection.h"

namespace Sim {

// A battle's buffers of the flow-field algorithms, created on first use. Only the request
// queue, the kept searches and the diagnostic carry anything from one tick to the next.
struct FlowFieldWork {
  SearchWork Search;
  SearchCache Searches;
  CorrectionWork Correction;
  MyQueue<SearchOrder> Requests{100};
  std::string_view TrappedBy;  // the operation that last gave up; empty while none has
};

inline FlowFieldWork& WorkOf(const Frame& f) { return f.Local<FlowFieldWork>(); }

}  // namespace Sim
