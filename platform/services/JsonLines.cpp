/*
 * Opens the file anew for each line and keeps no handle between calls.
 */
#include "platform/services/JsonLines.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"

namespace Services {

bool AppendJsonLine(const std::string& path, const nlohmann::ordered_json& line) {
  std::error_code ec;
  const std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out << line.dump() << '\n';
  // Flushing brings buffered write errors into the stream state before the check below reads it.
  out.flush();
  if (!out) {
    Engine::Log::Error("services: could not append to " + path);
    return false;
  }
  return true;
}

}  // namespace Services
