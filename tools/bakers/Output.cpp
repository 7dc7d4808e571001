/*
 * Collects the baked files in memory by path, then brings the content folder into line with them.
 * Every Add must come before WriteTo, which deletes any .json file in the baked folders that is
 * not in the collection.
 */
#include "tools/bakers/Output.h"

#include <fstream>
#include <sstream>

#include "tools/bakers/BakeError.h"

namespace Bake {

// JSON objects keep their keys sorted, so equal data gives equal text and WriteTo can skip the
// file.
void Output::Add(const std::string& path, nlohmann::json doc) { AddText(path, doc.dump(1) + "\n"); }

void Output::AddText(const std::string& path, std::string text) {
  // The first text stays in place when a path comes again, and the clash is raised as an error.
  if (!files_.emplace(path, std::move(text)).second) throw BakeError(path, 0, "baked twice");
}

nlohmann::json ConfigFile(const std::string& className, nlohmann::json fields) {
  return {{"class", className}, {"fields", std::move(fields)}};
}

namespace {
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

void Output::WriteTo(const std::filesystem::path& contentRoot, const std::vector<std::string>& bakedFolders) const {
  namespace fs = std::filesystem;
  for (const std::string& folder : bakedFolders) {
    if (!fs::exists(contentRoot / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(contentRoot / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      // Forward slashes on every platform, to match the stored paths.
      const std::string rel = fs::relative(entry.path(), contentRoot).generic_string();
      if (!files_.count(rel)) fs::remove(entry.path());
    }
  }
  for (const auto& [rel, text] : files_) {
    const fs::path path = contentRoot / rel;
    if (fs::exists(path) && ReadAll(path) == text) continue;
    fs::create_directories(path.parent_path());
    // Written beside the target and then renamed, so a failed write leaves the old file whole.
    const fs::path temporary = path.string() + ".tmp";
    {
      // The inner scope closes the stream before the rename.
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      if (!(out << text) || !out.flush()) throw BakeError(rel, 0, "cannot be written");
    }
    fs::rename(temporary, path);
  }
}

}  // namespace Bake
