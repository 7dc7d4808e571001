/*
 * Connects the asset kinds named in manifests to the code that reads them, and finds the manifests
 * at startup. LoadGameManifest registers the loaders, then walks the content roots in order for
 * the main manifest and again for an optional list of generated pictures. Each loader takes its
 * path from the entry's "file" field, with the asset's address as the default, and turns it into a
 * real path through Assets::ResolveFile.
 */
#include "platform/engine/StandardLoaders.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/engine/Assets.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Files.h"
#include "platform/engine/Sprite.h"

#ifndef FORTLINE_CONTENT_DIR
#define FORTLINE_CONTENT_DIR "content"
#endif
#ifndef FORTLINE_GENERATED_DIR
#define FORTLINE_GENERATED_DIR "generated-content"
#endif

namespace Engine {

void RegisterStandardLoaders() {
  Assets::RegisterLoader("sprite", [](const std::string& address, const ManifestEntry& e) -> std::shared_ptr<Asset> {
    auto sprite = Sprite::FromFile(Assets::ResolveFile(e.Field("file", address)));
    // The field holds a JSON array as text: "[4, 8]" sets left to 4 and bottom to 8 and leaves the
    // other two at 0. Values past the fourth are ignored.
    if (const std::string border = e.Field("border"); !border.empty()) {
      const auto values = nlohmann::json::parse(border);
      for (std::size_t i = 0; i < 4 && i < values.size(); ++i) sprite->border[i] = values[i].get<float>();
    }
    return sprite;
  });
  Assets::RegisterLoader("clip", [](const std::string& address, const ManifestEntry& e) -> std::shared_ptr<Asset> {
    return AudioClip::FromFile(Assets::ResolveFile(e.Field("file", address)));
  });
  Assets::RegisterLoader("text", [](const std::string& address, const ManifestEntry& e) -> std::shared_ptr<Asset> {
    auto data = ReadFile(Assets::ResolveFile(e.Field("file", address)));
    if (!data) throw std::runtime_error("cannot read " + address);
    return std::make_shared<TextAsset>(std::move(*data));
  });
}

std::vector<std::string> ContentRoots() {
  std::vector<std::string> roots;
  // A variable that is set but empty is skipped, so it does not add an empty path as the first
  // root.
  if (const char* env = std::getenv("FORTLINE_CONTENT"); env && *env) roots.emplace_back(env);
  roots.emplace_back(FORTLINE_GENERATED_DIR);
  roots.emplace_back(FORTLINE_CONTENT_DIR);
  return roots;
}

void LoadGameManifest() {
  RegisterStandardLoaders();
  const auto roots = ContentRoots();
  bool found = false;
  for (const auto& root : roots) {
    const auto path = std::filesystem::path(root) / "manifest.json";
    if (std::filesystem::exists(path)) {
      Assets::LoadManifest(path.string(), roots);
      found = true;
      break;
    }
  }
  if (!found) throw std::runtime_error("content/manifest.json not found (looked in " + roots.back() + ")");
  // What tools/assetgen drew lists itself beside the pictures.
  for (const auto& root : roots) {
    const auto path = std::filesystem::path(root) / "generated.json";
    if (std::filesystem::exists(path)) {
      // This list is optional: when no root has one, the function simply ends.
      Assets::LoadManifest(path.string(), {});
      return;
    }
  }
}

}  // namespace Engine
