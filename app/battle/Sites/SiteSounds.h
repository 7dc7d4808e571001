#pragma once

#include <string>

#include "app/framework/Singleton.h"
#include "platform/engine/Audio.h"

// The clips of the sites, the flags and their panels, by address (content/README.md lists which
// clip plays which sound kind). Interface sounds play flat on the sound bus; a site's building
// loop is held by the site and stops with it.
class SiteSounds : public Singleton<SiteSounds> {
 public:
  static inline const std::string OpenPanel = "audio/ui/open.wav";    // OpenContructorGUI
  static inline const std::string ClosePanel = "audio/ui/close.wav";  // CloseContructorGUI
  static inline const std::string Buy = "audio/ui/buy.wav";           // BuyConstructor
  static inline const std::string Denied = "audio/ui/denied.wav";     // NotEnoughtGoldGUI
  static inline const std::string Building = "audio/battle/build-loop.wav";
  static inline const std::string BuildDone = "audio/battle/build-done.wav";
  static inline const std::string Select = "audio/battle/select.wav";
  static inline const std::string FlagSet = "audio/battle/formation.wav";

  // Nothing plays while the scene has no sound player.
  static void PlayInterface(const std::string& address);
  // Starts `address` looping on `holder` (a source added to it once), from its position.
  static void StartLoop(Engine::GameObject& holder, const std::string& address);
  static void StopLoop(Engine::GameObject& holder);

 protected:
  void OnCreate() override;

 private:
  Engine::AudioSource* source_ = nullptr;
};
