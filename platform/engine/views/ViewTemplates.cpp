/*
 * Finds the template for an address, registering one from a matching prefix builder when Assets
 * does not know it. Find blocks until the load completes.
 */
#include "platform/engine/views/ViewTemplates.h"

#include <map>

#include "platform/engine/Assets.h"

namespace Engine {
namespace {

std::map<std::string, ViewTemplates::Builder>& Prefixes() {
  // Made on first use, so registering works even during static initialisation.
  static std::map<std::string, ViewTemplates::Builder> prefixes;
  return prefixes;
}

}  // namespace

void ViewTemplates::RegisterPrefix(const std::string& prefix, Builder build) { Prefixes()[prefix] = std::move(build); }

std::shared_ptr<const Template> ViewTemplates::Find(const std::string& address) {
  if (!Assets::Knows(address)) {
    const ViewTemplates::Builder* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, build] : Prefixes()) {
      // With "views/" and "views/troops/" both registered, "views/troops/sword-3" goes to the
      // second.
      if (address.starts_with(prefix) && prefix.size() >= bestLength) {
        best = &build;
        bestLength = prefix.size();
      }
    }
    if (!best) return nullptr;
    // The builder is copied, so registering the prefix again later does not change this address.
    Assets::RegisterTemplate(address, [build = *best, address](GameObject& root) { build(address, root); });
  }
  LoadHandle handle = Assets::LoadAsync(address);
  Assets::WaitForCompletion(handle);
  return handle.ResultAs<const Template>();
}

}  // namespace Engine
