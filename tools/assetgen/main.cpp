// Builds every generated picture and sound:
//   fortline-assetgen <manifest.json> <content folder> <output folder>
// Entries of the manifest with a "generate" recipe are written to <output>/<their "file">;
// the generators below draw the rest and list it in <output>/generated.json.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "AssetSink.h"
#include "Recipes.h"
#include "sound/Sounds.h"
#include "ui/UiArt.h"
#include "units/UnitArt.h"
#include "world/WorldArt.h"

namespace {

int MakeManifestRecipes(const nlohmann::json& manifest, const std::filesystem::path& output) {
  int failed = 0;
  for (auto& [address, entry] : manifest.items()) {
    if (!entry.is_object() || !entry.contains("generate")) continue;
    const std::string file = entry.value("file", address);
    const auto path = output / file;
    std::filesystem::create_directories(path.parent_path());
    const std::string kind = entry.value("kind", "");
    const bool ok = kind == "sprite" && MakePicture(entry["generate"], path.string());
    if (!ok) {
      std::fprintf(stderr, "assetgen: cannot make %s (kind '%s')\n", address.c_str(), kind.c_str());
      ++failed;
    }
  }
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: fortline-assetgen <manifest.json> <content folder> <output folder>\n");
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
  const std::filesystem::path output = argv[3];
  const int recipeFailures = MakeManifestRecipes(manifest, output);
  AssetSink sink(output);
  const GenContext context{sink, argv[2]};
  GenerateUiArt(context);
  GenerateWorldArt(context);
  GenerateUnitArt(context);
  GenerateSounds(context);
  const bool ok = sink.Finish();
  std::printf("assetgen: %d generated assets\n", sink.Made());
  return ok && recipeFailures == 0 ? 0 : 1;
}
