#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The game's log: lines go to standard error; tests may listen in.
class Log {
 public:
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Logging off keeps the sinks quiet (the loading scene switches it on at start).
  static void SetEnabled(bool enabled);
  // One extra listener (tests); an empty function removes it.
  static void SetListener(std::function<void(LogLevel, const std::string&)> listener);
  // Standard error output can be silenced (noisy tests).
  static void SetEcho(bool echo);
};

}  // namespace Engine
