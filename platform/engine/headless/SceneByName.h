#pragma once

#include <string>

namespace Engine {

// The registered scene a developer names: its address ("scenes/Gallery"), or
// its name under scenes/ in any case ("gallery"). Throws std::invalid_argument
// naming the scenes there are.
std::string SceneAddressOf(const std::string& nameOrAddress);
// Loads a registered scene now, in place of the current one.
void OpenSceneNow(const std::string& address);

}  // namespace Engine
