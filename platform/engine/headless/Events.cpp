/*
 * Keeps one process-wide output file and writes each recorded event to it as a line of JSON,
 * stamped with the frame last set. Closing the file leaves that frame number as it is.
 */
#include "platform/engine/headless/Events.h"

#include <fstream>

namespace Engine {
namespace {

struct EventsState {
  std::ofstream file;
  long long frame = 0;
};

EventsState& S() {
  static EventsState state;
  return state;
}

}  // namespace

bool Events::Open(const std::string& path, std::string& error) {
  Close();
  S().file.open(path, std::ios::out | std::ios::trunc);
  if (!S().file) {
    error = "cannot write the events file " + path;
    return false;
  }
  return true;
}

void Events::Close() {
  if (S().file.is_open()) S().file.close();
  // Drops the error state a failed open or write left behind.
  S().file.clear();
}

void Events::Record(const std::string& type, const nlohmann::json& fields) {
  auto& s = S();
  if (!s.file.is_open()) return;
  nlohmann::ordered_json line;  // frame and type lead every line
  line["frame"] = s.frame;
  line["type"] = type;
  // A plain json object iterates its keys in sorted order, so the fields follow alphabetically.
  for (const auto& [key, value] : fields.items()) line[key] = value;
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
  s.file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  s.file.flush();  // a run that dies keeps what it recorded
}

void Events::SetFrame(long long frame) { S().frame = frame; }

}  // namespace Engine
