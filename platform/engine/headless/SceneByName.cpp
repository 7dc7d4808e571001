/*
 * Resolves what a developer typed to a registered scene address, and loads a scene while the
 * caller waits.
 */
#include "platform/engine/headless/SceneByName.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "platform/engine/Assets.h"

namespace Engine {
namespace {

std::string Lower(std::string text) {
  // The unsigned parameter matters: tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

std::string SceneAddressOf(const std::string& nameOrAddress) {
  const auto scenes = Assets::SceneAddresses();
  // An exact address wins over a match that ignores case.
  if (std::find(scenes.begin(), scenes.end(), nameOrAddress) != scenes.end()) return nameOrAddress;
  const std::string wanted = "scenes/" + Lower(nameOrAddress);
  for (const auto& address : scenes) {
    // "Gallery" becomes "scenes/gallery", which equals "scenes/Gallery" in lower case; the
    // registered spelling is returned.
    if (Lower(address) == wanted) return address;
  }
  std::string known;
  for (const auto& address : scenes) known += (known.empty() ? "" : ", ") + address;
  throw std::invalid_argument("no scene '" + nameOrAddress + "' (scenes: " + known + ")");
}

void OpenSceneNow(const std::string& address) {
  const LoadHandle load = Assets::LoadSceneAsync(address);
  Assets::WaitForCompletion(load);
  if (const auto error = load.Completion().Error()) std::rethrow_exception(error);  // a scene that fails says why
}

}  // namespace Engine
