/*
 * Info, Warning and Error pass through Write, which sends the message to standard error and to an
 * optional listener, as the switches in one shared state allow.
 */
#include "platform/engine/Log.h"

#include <cstdio>

namespace Engine {
namespace {

struct LogState {
  bool enabled = true;
  bool echo = true;
  std::function<void(LogLevel, const std::string&)> listener;
};

// Built on first use, so logging also works while other static objects are being initialised.
LogState& S() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  auto& s = S();
  // This switch silences the listener too, while echo governs standard error alone.
  if (!s.enabled) return;
  // A string_view need not end in a zero byte, which %s requires.
  const std::string line(message);
  if (s.echo) std::fprintf(stderr, "[%s] %s\n", Prefix(level), line.c_str());
  if (s.listener) s.listener(level, line);
}

void Log::SetEnabled(bool enabled) { S().enabled = enabled; }
void Log::SetListener(std::function<void(LogLevel, const std::string&)> listener) {
  S().listener = std::move(listener);
}
void Log::SetEcho(bool echo) { S().echo = echo; }

}  // namespace Engine
