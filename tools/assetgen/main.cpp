// Builds every generated picture and sound listed in the asset manifest:
//   fortline-assetgen <manifest.json> <output folder>
// An entry with a "generate" recipe is written to <output>/<its "file">.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Recipes.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fortline-assetgen <manifest.json> <output folder>\n");
    return 2;
  }
  nlohmann::json manifest;
  try {
    std::ifstream in(argv[1]);
    in >> manifest;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: cannot read %s: %s\n", argv[1], e.what());
    return 1;
  }
  int made = 0, failed = 0;
  for (auto& [address, entry] : manifest.items()) {
    if (!entry.is_object() || !entry.contains("generate")) continue;
    const std::string file = entry.value("file", address);
    const auto path = std::filesystem::path(argv[2]) / file;
    std::filesystem::create_directories(path.parent_path());
    const std::string kind = entry.value("kind", "");
    const bool ok = kind == "sprite" ? MakePicture(entry["generate"], path.string())
                    : kind == "clip" ? MakeSound(entry["generate"], path.string())
                                     : false;
    if (ok) {
      ++made;
    } else {
      std::fprintf(stderr, "assetgen: cannot make %s (kind '%s')\n", address.c_str(), kind.c_str());
      ++failed;
    }
  }
  std::printf("assetgen: %d assets made\n", made);
  return failed == 0 ? 0 : 1;
}
