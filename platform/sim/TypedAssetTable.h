#pragma once
// One battle's answers to the typed asset lookups of one type. The database finds an asset in a
// tree and casts it on every call, and a battle asks for the same few hundred ids many thousand
// times a tick; so each id's answer (the asset, or none when it is of another type) is kept here
// on first use and read back from a flat table. Assets are never replaced or removed, so a kept
// answer stays right; an id the database lacks is asked again each time, as it may come later.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sim/Assets.h"

namespace Sim {

template <class T>
class TypedAssetTable {
 public:
  T* Find(const AssetDatabase& assets, AssetId id) {
    if (id.IsNone()) return nullptr;  // the database never holds the none id
    if (&assets != source_) Restart(assets);
    size_t i = Home(id);
    for (; !entries_[i].Id.IsNone(); i = (i + 1) & mask_)
      if (entries_[i].Id == id) return entries_[i].Asset;
    ConfigAsset* any = assets.FindAny(id);
    if (!any) return nullptr;
    T* asset = dynamic_cast<T*>(any);
    entries_[i] = {id, asset};
    if (++used_ * 2 > entries_.size()) Grow();
    return asset;
  }

 private:
  struct Entry {
    AssetId Id;  // none: a free entry
    T* Asset = nullptr;
  };
  static constexpr size_t FirstSize = 64;

  size_t Home(AssetId id) const {
    return static_cast<size_t>((id.Value * 0x9E3779B97F4A7C15ull) >> 32) & mask_;  // ids may cluster
  }
  void Restart(const AssetDatabase& assets) {
    source_ = &assets;
    entries_.assign(FirstSize, Entry{});
    mask_ = FirstSize - 1;
    used_ = 0;
  }
  void Grow() {
    std::vector<Entry> old = std::move(entries_);
    entries_.assign(old.size() * 2, Entry{});
    mask_ = entries_.size() - 1;
    for (const Entry& entry : old) {
      if (entry.Id.IsNone()) continue;
      size_t i = Home(entry.Id);
      while (!entries_[i].Id.IsNone()) i = (i + 1) & mask_;
      entries_[i] = entry;
    }
  }

  const AssetDatabase* source_ = nullptr;
  std::vector<Entry> entries_;
  size_t mask_ = 0;
  size_t used_ = 0;
};

}  // namespace Sim
