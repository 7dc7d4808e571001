#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Engine {

// The run's record of what happened, for scripted runs and their checks: one
// JSON object a line, {"frame": F, "type": T, ...fields}. Without an open
// file, recording does nothing.
class Events {
 public:
  // Starts the events file (replacing an older one); answers false with the reason.
  static bool Open(const std::string& path, std::string& error);
  static void Close();

  static void Record(const std::string& type, const nlohmann::json& fields = nlohmann::json::object());

  // The frame the records carry; the engine's loop sets it at each frame's start.
  static void SetFrame(long long frame);
};

}  // namespace Engine
