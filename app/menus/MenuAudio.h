#pragma once

#include "app/framework/Singleton.h"
#include "platform/engine/Audio.h"

// The interface sounds of the menu scene.
enum class MenuSound {
  ClickUI,
  CHANGE_TAB,
  OpenPopup,
  ClosePopup,
  SHORT_COIN,
  GEM,
  NotEnoughtGoldGUI,
  REWARD,
  MYSTERY,
  ORB_CHIME,
  ORB_OPEN
};

// The menu scene's music (the home loop) and interface sounds. While it lives, the popups'
// open and close sounds and every control's click sound play through it.
class MenuAudio : public Singleton<MenuAudio> {
 public:
  // Nothing without the menu's audio (a scene without it stays silent).
  static void Play(MenuSound sound);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  Engine::AudioSource* music_ = nullptr;
  Engine::AudioSource* sounds_ = nullptr;
};
