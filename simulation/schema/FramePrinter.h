#pragma once
// The frame's readable dump: the global battle record, then every entity with its game
// components, in ascending entity index.
#include <string>

namespace Sim {

class Frame;

std::string PrintFrame(Frame& f);

}  // namespace Sim
