#pragma once

#include <string>

#include "platform/nrbf/Graph.h"

namespace Nrbf {

// The graph as indented text from its root: classes with their members and
// types, lists as their items, each object once (later mentions name its id),
// nothing deeper than Limits::MaxDepth (a marker names the first object cut).
std::string DumpGraph(const Graph& graph);

}  // namespace Nrbf
