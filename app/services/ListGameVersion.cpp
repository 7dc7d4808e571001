/*
 * Reads the list of allowed build versions from JSON and decides whether a build is older than all
 * of them.
 */
#include "app/services/ListGameVersion.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

std::optional<ListGameVersion> ListGameVersion::Parse(const std::string& text) {
  // With exceptions off, malformed text comes back as a discarded value, tested next.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("listVersions") || !json["listVersions"].is_array()) {
    return std::nullopt;
  }
  ListGameVersion list;
  for (const auto& entry : json["listVersions"]) {
    // One bad entry rejects the whole list.
    if (!entry.is_object() || !entry.contains("version") || !entry["version"].is_number_integer()) return std::nullopt;
    list.listVersions.push_back({entry["version"].get<int>(), entry.value("Tutorial", false)});
  }
  return list;
}

bool ListGameVersion::CheckForceUpdate(const std::string& buildVersion) const {
  if (listVersions.empty()) return false;
  std::size_t used = 0;
  long long build = 0;
  try {
    build = std::stoll(buildVersion, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // The whole text must be used up: "27b" converts only two of its three characters and is
  // refused.
  if (used == 0 || used != buildVersion.size()) {
    Engine::Log::Error("forced update: the build version \"" + buildVersion +
                       "\" is not a whole number; no update forced");
    return false;
  }
  for (const auto& v : listVersions) {
    // With 27 and 30 listed, build 28 passes and only builds below 27 are forced.
    if (build >= v.version) return false;
  }
  return true;
}
