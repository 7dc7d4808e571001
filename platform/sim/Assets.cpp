/*
 * Gathers assets by id first and calls their Loaded afterwards, so an asset can look up others
 * whatever the order of adding.
 */
#include "platform/sim/Assets.h"

#include <string>

namespace Sim {

AssetDatabase::~AssetDatabase() {
  for (auto& [id, asset] : assets_) asset->Disposed();
}

void AssetDatabase::Add(std::shared_ptr<ConfigAsset> asset) {
  if (!asset) throw std::invalid_argument("asset database: null asset");
  if (asset->Id.IsNone()) throw std::invalid_argument("asset database: asset '" + asset->Path + "' has no id");
  if (!assets_.emplace(asset->Id, asset).second) {
    throw std::invalid_argument("asset database: duplicate id " + std::to_string(asset->Id.Value) + " ('" +
                                asset->Path + "')");
  }
}

void AssetDatabase::FinishLoading() {
  if (loaded_) return;
  // Set before the loop, so a Loaded that calls back into FinishLoading returns at once.
  loaded_ = true;
  for (auto& [id, asset] : assets_) asset->Loaded(*this);
}

}  // namespace Sim
