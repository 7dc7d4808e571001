/*
 * Turns asset addresses into loaded objects and scene switches. LoadAsync and LoadSceneAsync queue
 * a LoadOperation; Tick counts its frames down and lets Complete do the work, or WaitForCompletion
 * runs Complete at once. The work is synchronous either way, and a failure in it ends up in the
 * operation's task instead of being thrown to the caller. All functions share one state, and
 * addresses are looked up on completion, so what a load needs must be registered by then, not when
 * it is requested.
 */
#include "platform/engine/Assets.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/engine/World.h"
#include "platform/engine/headless/OnScreen.h"

namespace Engine {
namespace {

struct AssetState {
  std::map<std::string, ManifestEntry> manifest;
  std::vector<std::string> roots;
  std::map<std::string, Assets::Loader> loaders;
  std::map<std::string, std::shared_ptr<const Template>> templates;
  std::map<std::string, Assets::SceneBuilder> scenes;
  // Weak, so the cache does not keep an asset alive; it only lets a second load share one still in
  // use.
  std::map<std::string, std::weak_ptr<Asset>> loaded;
  std::vector<std::shared_ptr<LoadOperation>> running;
  int started = 0;
};

AssetState& S() {
  static AssetState state;
  return state;
}

std::shared_ptr<Asset> LoadNow(const std::string& address) {
  auto& s = S();
  if (auto it = s.loaded.find(address); it != s.loaded.end()) {
    if (auto alive = it->second.lock()) return alive;
  }
  if (auto t = s.templates.find(address); t != s.templates.end()) {
    // Templates are stored const but a load hands out plain Asset pointers, so the const is cast
    // away. Loads share the registered object rather than a copy.
    return std::const_pointer_cast<Template>(t->second);
  }
  auto entry = s.manifest.find(address);
  if (entry == s.manifest.end()) throw std::runtime_error("unknown asset address: " + address);
  auto loader = s.loaders.find(entry->second.kind);
  if (loader == s.loaders.end()) {
    throw std::runtime_error("no loader for asset kind '" + entry->second.kind + "' (" + address + ")");
  }
  auto asset = loader->second(address, entry->second);
  if (!asset) throw std::runtime_error("asset failed to load: " + address);
  asset->SetAddress(address);
  // Cached only after the loader has succeeded, so a failed address is tried afresh by the next
  // load.
  s.loaded[address] = asset;
  return asset;
}

}  // namespace

void Assets::LoadManifest(const std::string& manifestPath, std::vector<std::string> roots) {
  std::ifstream in(manifestPath);
  if (!in) throw std::runtime_error("cannot open asset manifest: " + manifestPath);
  nlohmann::json doc;
  try {
    in >> doc;
  } catch (const std::exception& e) {
    throw std::runtime_error("asset manifest " + manifestPath + " is not valid JSON: " + e.what());
  }
  if (!doc.is_object()) throw std::runtime_error("asset manifest " + manifestPath + " must be a JSON object");
  // Roots add up over several manifests, and earlier ones are searched first.
  for (auto& r : roots) S().roots.push_back(r);
  for (auto& [address, value] : doc.items()) {
    if (!value.is_object() || !value.contains("kind") || !value["kind"].is_string()) {
      throw std::runtime_error("asset manifest entry '" + address + "' needs a \"kind\"");
    }
    ManifestEntry entry;
    for (auto& [key, field] : value.items()) {
      if (key == "kind") {
        entry.kind = field.get<std::string>();
      } else {
        // Other JSON values are kept as their JSON text: the number 3 becomes "3" and true becomes
        // "true".
        entry.fields[key] = field.is_string() ? field.get<std::string>() : field.dump();
      }
    }
    S().manifest[address] = std::move(entry);
  }
}

void Assets::AddEntry(const std::string& address, ManifestEntry entry) { S().manifest[address] = std::move(entry); }

bool Assets::Knows(const std::string& address) {
  auto& s = S();
  return s.manifest.count(address) || s.templates.count(address) || s.scenes.count(address);
}

const ManifestEntry* Assets::Entry(const std::string& address) {
  auto it = S().manifest.find(address);
  return it == S().manifest.end() ? nullptr : &it->second;
}

std::vector<std::string> Assets::AddressesUnder(const std::string& prefix) {
  std::vector<std::string> found;
  // The map is sorted, so matching addresses are neighbours: start at the first one not below the
  // prefix and stop at the first mismatch.
  for (auto it = S().manifest.lower_bound(prefix); it != S().manifest.end() && it->first.starts_with(prefix); ++it) {
    found.push_back(it->first);
  }
  return found;
}

std::string Assets::ResolveFile(const std::string& relative) {
  namespace fs = std::filesystem;
  if (fs::path(relative).is_absolute()) return relative;
  for (const auto& root : S().roots) {
    const fs::path candidate = fs::path(root) / relative;
    if (fs::exists(candidate)) return candidate.string();
  }
  throw std::runtime_error("asset file not found: " + relative);
}

void Assets::RegisterLoader(const std::string& kind, Loader loader) { S().loaders[kind] = std::move(loader); }

void Assets::RegisterTemplate(const std::string& address, std::function<void(GameObject&)> build) {
  S().templates[address] = std::make_shared<const Template>(address, std::move(build));
}

void Assets::RegisterScene(const std::string& address, SceneBuilder build) { S().scenes[address] = std::move(build); }

std::vector<std::string> Assets::SceneAddresses() {
  std::vector<std::string> addresses;
  for (const auto& [address, build] : S().scenes) addresses.push_back(address);
  return addresses;
}

LoadHandle Assets::LoadAsync(const std::string& address) {
  auto op = std::make_shared<LoadOperation>(address);
  ++S().started;
  S().running.push_back(op);
  return LoadHandle(op);
}

LoadHandle Assets::LoadSceneAsync(const std::string& address) {
  auto op = std::make_shared<LoadOperation>(address);
  op->isScene_ = true;
  op->framesLeft_ = 2;  // one frame of progress, then the switch
  ++S().started;
  S().running.push_back(op);
  return LoadHandle(op);
}

// Completes one operation; shared by the frame tick and the blocking wait.
void Assets::Complete(LoadOperation& op) {
  auto& s = S();
  // Makes a second call harmless: an operation that was waited for may still be in the list Tick
  // is walking.
  if (op.IsDone()) return;
  op.framesLeft_ = 0;
  op.progress_ = 1;
  auto source = op.source_;
  try {
    if (op.isScene_) {
      auto scene = s.scenes.find(op.address_);
      if (scene == s.scenes.end()) throw std::runtime_error("unknown scene address: " + op.address_);
      World& world = World::Current();
      // Reached only for a known address, so an unknown one leaves the current world as it was.
      world.ReplaceScene();
      world.BeginBatch();
      try {
        scene->second(world);
      } catch (...) {
        // The batch must be closed on failure too; the outer catch then faults the task.
        world.EndBatch();
        throw;
      }
      world.EndBatch();
      OnScreen::SceneLoaded(op.address_);
      source.SetResult(nullptr);
    } else {
      // Stored before the task finishes, so code that resumes on completion finds Result() already
      // set.
      op.result_ = LoadNow(op.address_);
      source.SetResult(op.result_);
    }
  } catch (...) {
    source.SetException(std::current_exception());
  }
}

void Assets::WaitForCompletion(const LoadHandle& handle) {
  if (!handle.op_) return;
  Complete(*handle.op_);
  auto& r = S().running;
  r.erase(std::remove(r.begin(), r.end(), handle.op_), r.end());
}

void Assets::Release(LoadHandle& handle) {
  if (handle.IsValid()) {
    // Marks the shared operation, so copies of this handle turn invalid too. The operation stays
    // in the running list, so a load released early still runs.
    handle.op_->released_ = true;
    ++handle.op_->version_;
    handle.op_->result_.reset();
  }
}

void Assets::UnloadUnused() {
  auto& loaded = S().loaded;
  for (auto it = loaded.begin(); it != loaded.end();) {
    // Only dead cache entries go; the assets themselves were freed with their last shared_ptr.
    it = it->second.expired() ? loaded.erase(it) : std::next(it);
  }
}

void Assets::Tick() {
  // The list is moved out first because a completing load may start others; those land in the
  // fresh list and get their first countdown on the next tick.
  auto running = std::move(S().running);
  S().running.clear();
  for (auto& op : running) {
    if (op->IsDone()) continue;
    // An asset load starts at 1 and completes on its first tick. A scene starts at 2: the first
    // tick leaves 1 and shows progress 0.5, the second completes it.
    if (--op->framesLeft_ > 0) {
      op->progress_ = 0.5f;
      S().running.push_back(op);
      continue;
    }
    Complete(*op);
  }
}

// Forgets cached and running loads; the manifest, roots, registrations and start count stay. An
// operation dropped here completes only if someone waits for it through a handle.
void Assets::Reset() {
  auto& s = S();
  s.loaded.clear();
  s.running.clear();
}

int Assets::LoadsStarted() { return S().started; }

}  // namespace Engine
