#pragma once
// Checks a loaded graph before any machine runs it, so that a broken content file is
// reported with a clear message instead of misbehaving in play.
#include <string>

#include "platform/hfsm/HFSMGraph.h"
#include "platform/sim/Assets.h"

namespace Sim::HFSM {

// Empty when the graph is sound; otherwise the first problem found, naming the asset. Sound
// means: every state, action and decision named resolves to an asset of its kind; the initial
// state is a top-level state; parents and children agree; every path from a top-level state
// through parents or first children stays within HFSMAgent::MaxDepth; composite decisions
// never contain themselves; transitions lead to states of the graph.
std::string CheckGraph(const AssetDatabase& assets, const HFSMRoot& root);

}  // namespace Sim::HFSM
