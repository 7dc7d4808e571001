#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Engine {

// What the player sees, as JSON: the scene, the open popups (top first) and
// every shown element with its path, text, rectangle (screen pixels from the
// top-left corner) and its interactable and enabled flags, in drawing order.
nlohmann::ordered_json UiDump();
// Writes UiDump() to a file; answers whether it could.
bool WriteUiDump(const std::string& path);

}  // namespace Engine
