#pragma once
// Typed references to config assets: state holds only the id, never the asset,
// so frames stay plain data. Each referenced config class has its own hash seed.
#include <cstdint>

#include "platform/sim/AssetId.h"
#include "platform/sim/Assets.h"
#include "platform/sim/Hash.h"

namespace Sim {

// Specialised per referenced config class by SIM_ASSET_REF_SEED.
template <class Config>
inline constexpr std::int32_t AssetRefSeed = 0;

template <class T>
constexpr bool IsAssetRef = false;
template <class C>
constexpr bool IsAssetRef<AssetRef<C>> = true;

// The reference of a config object, or none for no object.
template <class Config>
AssetRef<Config> RefOf(const Config* config) {
  return config ? AssetRef<Config>{config->Id} : AssetRef<Config>{};
}

// The id's hash plus 31 times the reference type's seed.
template <class C>
constexpr std::int32_t HashOf(AssetRef<C> ref) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Hash::Of(ref.Id)) +
                                   31u * static_cast<std::uint32_t>(AssetRefSeed<C>));
}

}  // namespace Sim
