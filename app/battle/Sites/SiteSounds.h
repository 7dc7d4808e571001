#pragma once

#include <string>

#include "platform/engine/SceneObject.h"

// The clips of the sites, the flags and their panels (content/README.md lists which clip plays
// which sound kind). Interface sounds play through the player control's InterfaceSound; a
// site's building loop is held by the site and stops with it.
namespace SiteSounds {

inline const std::string OpenPanel = "audio/ui/open.wav";    // OpenContructorGUI
inline const std::string ClosePanel = "audio/ui/close.wav";  // CloseContructorGUI
inline const std::string Buy = "audio/ui/buy.wav";           // BuyConstructor
inline const std::string Building = "audio/battle/build-loop.wav";
inline const std::string Select = "audio/battle/select.wav";
inline const std::string FlagSet = "audio/battle/formation.wav";  // the squad takes its new place
inline const std::string FlagDown = "audio/ui/tap-move.wav";      // TAP_MOVE: a flag set down

// Starts `address` looping on `holder` (a positional source added to it once).
void StartLoop(Engine::GameObject& holder, const std::string& address);
void StopLoop(Engine::GameObject& holder);

}  // namespace SiteSounds
