#pragma once

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace Engine {

// What the player is looking at, as the scene loading and the game's popup
// framework report it: the scene last loaded and the popups open over it.
// Each report is also recorded as an event.
class OnScreen {
 public:
  struct Popup {
    std::string name;  // the popup's kind
    std::string path;  // its element path
  };

  static void SceneLoaded(const std::string& address);
  static const std::string& Scene();

  static void PopupOpened(const Component& popup, const std::string& name);
  // A popup that was not reported open is ignored.
  static void PopupClosed(const Component& popup);
  // Open popups, the top (latest) first. One destroyed with its scene counts as closed then.
  static std::vector<Popup> Popups();

  static void Reset();
};

// An object's path of names from its root, e.g. "Canvas/MainMenu/PlayButton".
std::string ObjectPath(const GameObject& object);

}  // namespace Engine
