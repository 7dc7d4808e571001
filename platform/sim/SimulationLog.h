#pragma once
// The simulation's log: rules report oddities here; where the text goes is the host's choice
// (the front end's log, a tool's output). Logging never changes the state.
#include <functional>
#include <string_view>

namespace Sim {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

}  // namespace Sim
