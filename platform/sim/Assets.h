#pragma once
// Config assets and the in-memory asset database. Assets are found by AssetId; a typed lookup
// answers none (nullptr) for a missing id or an asset of another type. Filling the database
// from files is the content loader's job, outside the simulation.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/sim/AssetId.h"

namespace Sim {

class AssetDatabase;

class ConfigAsset {
 public:
  virtual ~ConfigAsset() = default;
  // Called once when the database has all its assets (AssetDatabase::FinishLoading), in id order.
  virtual void Loaded(AssetDatabase&) {}
  // Called when the database releases the asset.
  virtual void Disposed() {}

  AssetId Id;
  std::string Path;
};

// Typed reference to an asset: the id only, so state holding it stays plain data.
template <class T>
struct AssetRef {
  AssetId Id;
  constexpr bool IsNone() const { return Id.IsNone(); }
  constexpr bool operator==(const AssetRef&) const = default;
};

class AssetDatabase {
 public:
  AssetDatabase() = default;
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;
  ~AssetDatabase();

  // Throws std::invalid_argument for a none id or an id that is already present.
  void Add(std::shared_ptr<ConfigAsset> asset);
  // Calls Loaded on every asset once, in id order.
  void FinishLoading();

  // The asset of the id whatever its type; nullptr when the database has none.
  ConfigAsset* FindAny(AssetId id) const {
    auto it = assets_.find(id);
    return it == assets_.end() ? nullptr : it->second.get();
  }
  template <class T>
  T* Find(AssetId id) const {
    return dynamic_cast<T*>(FindAny(id));
  }
  template <class T>
  T* Find(AssetRef<T> ref) const {
    return Find<T>(ref.Id);
  }
  template <class T>
  bool TryFind(AssetId id, T*& out) const {
    return (out = Find<T>(id)) != nullptr;
  }
  size_t Size() const { return assets_.size(); }

 private:
  std::map<AssetId, std::shared_ptr<ConfigAsset>> assets_;
  bool loaded_ = false;
};

}  // namespace Sim
