#pragma once
// The baked files, held until every sheet has baked so a broken sheet writes nothing.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace Bake {

class Output {
 public:
  // path: under the content root, e.g. "battle/campaign/troops/Sword.json".
  void Add(const std::string& path, nlohmann::json doc);
  void AddText(const std::string& path, std::string text);
  const std::map<std::string, std::string>& Files() const { return files_; }
  // Writes every file whose text changed and removes stale *.json files under the baked folders.
  void WriteTo(const std::filesystem::path& contentRoot, const std::vector<std::string>& bakedFolders) const;

 private:
  std::map<std::string, std::string> files_;
};

// A config asset's file: {"class": ..., "fields": ...}.
nlohmann::json ConfigFile(const std::string& className, nlohmann::json fields);

}  // namespace Bake
