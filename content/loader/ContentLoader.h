#pragma once
// Loads content files into a fresh asset database.
//
// Every *.json file under the loaded directory is one asset:
//   {"class": "<concrete class>", "id": <optional 64-bit id>, "fields": {...}}   (config assets)
//   {"class": "EntityPrototype", "id": ..., "components": {"<Component>": {...}, ...}}
// The asset's address is its path under the content root without ".json" ("battle/test/Counter");
// references name assets by address. Its AssetId is the "id" stated in the file, else the
// 64-bit FNV-1a hash of its address. A broken file (bad JSON, unknown class, missing,
// unknown or mistyped field, duplicate id, dangling reference, unsound state-machine graph)
// throws one ContentError naming the file, the field and the reason, and nothing is returned.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "content/loader/ContentError.h"
#include "platform/sim/Assets.h"

namespace Content {

struct LoadedContent {
  std::shared_ptr<Sim::AssetDatabase> Assets;
  std::map<std::string, Sim::AssetId, std::less<>> Addresses;

  // The id of an address; none when no asset has it.
  Sim::AssetId IdOf(std::string_view address) const;
  template <class T>
  T* Find(std::string_view address) const {
    return Assets->Find<T>(IdOf(address));
  }
};

// The id an asset gets from its address when its file states none.
Sim::AssetId AssetIdOfAddress(std::string_view address);

// Loads the files under root/subdirectory (the whole root when it is empty). The simulation's
// assets live under BattleContent; other directories of content/ hold the front end's data.
LoadedContent LoadContent(const std::filesystem::path& root, const std::filesystem::path& subdirectory = {});

inline constexpr const char* BattleContent = "battle";

}  // namespace Content
