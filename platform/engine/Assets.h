#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Template.h"
#include "platform/tasks/Task.h"

namespace Engine {

class World;

// One load (of an asset or a scene), shared by every handle to it.
class LoadOperation {
 public:
  explicit LoadOperation(std::string address) : address_(std::move(address)) {}
  const std::string& Address() const { return address_; }
  float Progress() const { return progress_; }
  bool IsDone() const { return source_.IsDone(); }
  Tasks::TaskStatus Status() const { return Completion().Status(); }
  std::shared_ptr<Asset> Result() const { return result_; }
  Tasks::Task<std::shared_ptr<Asset>> Completion() const { return source_.GetTask(); }

 private:
  friend class Assets;
  friend class LoadHandle;
  std::string address_;
  float progress_ = 0;
  int framesLeft_ = 1;
  bool isScene_ = false;
  std::uint32_t version_ = 1;
  bool released_ = false;
  std::shared_ptr<Asset> result_;
  Tasks::TaskSource<std::shared_ptr<Asset>> source_;
};

// A handle is valid while the asset system still holds its operation at the
// version it was issued for; releasing it makes every copy invalid.
class LoadHandle {
 public:
  LoadHandle() = default;
  explicit LoadHandle(std::shared_ptr<LoadOperation> op) : op_(std::move(op)), version_(op_ ? op_->version_ : 0) {}
  bool IsValid() const { return op_ && !op_->released_ && op_->version_ == version_; }
  bool IsDone() const { return IsValid() && op_->IsDone(); }
  float Progress() const { return IsValid() ? op_->Progress() : 0.0f; }
  Tasks::TaskStatus Status() const { return IsValid() ? op_->Status() : Tasks::TaskStatus::Pending; }
  std::shared_ptr<Asset> Result() const { return IsValid() ? op_->Result() : nullptr; }
  template <class T>
  std::shared_ptr<T> ResultAs() const {
    return std::dynamic_pointer_cast<T>(Result());
  }
  Tasks::Task<std::shared_ptr<Asset>> Completion() const {
    return op_ ? op_->Completion() : Tasks::Task<std::shared_ptr<Asset>>();
  }
  const LoadOperation* Operation() const { return op_.get(); }

 private:
  friend class Assets;
  std::shared_ptr<LoadOperation> op_;
  std::uint32_t version_ = 0;
};

// One manifest entry: the asset's kind and its fields ("file", ...).
struct ManifestEntry {
  std::string kind;
  std::map<std::string, std::string> fields;
  std::string Field(const std::string& key, const std::string& fallback = "") const {
    auto it = fields.find(key);
    return it == fields.end() ? fallback : it->second;
  }
};

// The asset system: addresses resolve through the manifest (files) or through
// code registrations (templates and scenes). Loads complete on a later frame
// (or at once when waited for); an unknown address faults the load.
class Assets {
 public:
  using Loader = std::function<std::shared_ptr<Asset>(const std::string& address, const ManifestEntry& entry)>;
  using SceneBuilder = std::function<void(World&)>;

  // Reads a manifest (JSON object: address -> {"kind": ..., other fields});
  // relative "file" fields resolve against the given roots, first hit wins.
  static void LoadManifest(const std::string& manifestPath, std::vector<std::string> roots);
  static void AddEntry(const std::string& address, ManifestEntry entry);
  static bool Knows(const std::string& address);
  // The manifest entry of an address; null when the manifest has none.
  static const ManifestEntry* Entry(const std::string& address);
  // Every manifest address that starts with `prefix`, in order.
  static std::vector<std::string> AddressesUnder(const std::string& prefix);
  static std::string ResolveFile(const std::string& relative);

  static void RegisterLoader(const std::string& kind, Loader loader);
  static void RegisterTemplate(const std::string& address, std::function<void(GameObject&)> build);
  static void RegisterScene(const std::string& address, SceneBuilder build);
  static std::vector<std::string> SceneAddresses();

  static LoadHandle LoadAsync(const std::string& address);
  static LoadHandle LoadSceneAsync(const std::string& address);
  // Blocks until the load has finished (it finishes now).
  static void WaitForCompletion(const LoadHandle& handle);
  static void Release(LoadHandle& handle);
  // Drops assets no handle refers to any more.
  static void UnloadUnused();

  // Advances running loads by one frame; the engine calls it once per frame.
  static void Tick();
  static void Reset();
  static int LoadsStarted();

 private:
  static void Complete(LoadOperation& op);
};

}  // namespace Engine
