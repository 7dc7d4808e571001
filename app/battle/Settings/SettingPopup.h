#pragma once

#include <vector>

#include "app/framework/Popup/PUConfigs.h"
#include "app/framework/Popup/PopupBase.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Slider.h"

inline constexpr const char* kSettingPopupAddress = "popups/Setting";

// The settings: pauses the game while open (with the other pausing popups), sets the music and sound volumes (kept in
// the preferences, so they are the same after a restart) and, in a battle, leaves it or plays it again after shutting
// the simulation down. The menu opens the same popup without the battle's buttons.
class SettingPopup : public ScalePopup {
 public:
  Engine::Slider* MusicFill = nullptr;
  Engine::Slider* SoundFill = nullptr;
  Engine::Text* MusicValueTxt = nullptr;
  Engine::Text* SoundValueTxt = nullptr;
  Engine::GameObject* InGame = nullptr;
  Engine::RectTransform* TopContain = nullptr;
  Engine::RectTransform* Frame = nullptr;  // the panel: shorter where the battle's buttons are hidden
  Engine::Text* VersionTxt = nullptr;
  float CurValueMusic = 1;
  float CurValueSound = 1;

  void ShowPopup() override;
  void ClosePopup() override;
  // A slider's new value reaches its volume here, one frame after the change.
  void DoUpdate() override;
  void Home();
  void PlayAgain();

 private:
  void ShowVolumes();
  // Lets go of this popup's pause; time runs again once no pausing popup is open.
  void Resume();
};

// The templates of both scenes' tables (the menu's row is registered for it).
void RegisterSettingPopup();
std::vector<PUConfig> SettingPopupRows();
