#pragma once

#include <cstdint>
#include <vector>

#include "platform/nrbf/Graph.h"

namespace Nrbf {

// Encodes a graph the way the platform's object serialiser lays it out: the
// root first, then every referenced object in the order it was first met,
// repeated classes by id, libraries just before their first use. Ids are
// renumbered in that order (root 1). Throws Error on an inconsistent graph.
std::vector<uint8_t> WriteGraph(const Graph& graph);

}  // namespace Nrbf
