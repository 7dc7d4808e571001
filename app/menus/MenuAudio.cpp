/*
 * Plays the menu's music and interface sounds through two audio sources on one singleton object.
 * OnCreate makes the sources and points the popup and click hooks at the static Play, OnFirstFrame
 * starts the music, and OnDestroy takes the hooks away again.
 */
#include "app/menus/MenuAudio.h"

#include "app/framework/Popup/PopupSound.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Selectable.h"

namespace {

const char* AddressOf(MenuSound sound) {
  switch (sound) {
    case MenuSound::ClickUI:
      return "audio/ui/click.wav";
    case MenuSound::CHANGE_TAB:
      return "audio/ui/tab.wav";
    case MenuSound::OpenPopup:
      return "audio/ui/open.wav";
    case MenuSound::ClosePopup:
      return "audio/ui/close.wav";
    case MenuSound::SHORT_COIN:
      return "audio/ui/coin.wav";
    case MenuSound::GEM:
      return "audio/ui/gem.wav";
    case MenuSound::NotEnoughtGoldGUI:
      return "audio/ui/denied.wav";
    case MenuSound::REWARD:
      return "audio/ui/reward.wav";
    case MenuSound::MYSTERY:
      return "audio/ui/mystery.wav";
    case MenuSound::ORB_CHIME:
      return "audio/ui/orb-chime.wav";
    case MenuSound::ORB_OPEN:
      return "audio/ui/orb-open.wav";
  }
  // Reached by a value outside the enumerators, which then sounds like a click.
  return "audio/ui/click.wav";
}

// A clip that fails to load costs a warning and gives null, so callers must test the result; Play
// and OnFirstFrame then stay silent.
std::shared_ptr<Engine::AudioClip> Clip(const char* address) {
  try {
    return CatalogLoadManager::GetAssetSync<Engine::AudioClip>(AssetAddress(address));
  } catch (const std::exception& e) {
    Engine::Log::Warning(std::string("Menu sound missing: ") + e.what());
    return nullptr;
  }
}

}  // namespace

void MenuAudio::Play(MenuSound sound) {
  if (!InstanceExists() || !Instance()->sounds_) return;
  if (auto clip = Clip(AddressOf(sound))) Instance()->sounds_->PlayOneShot(clip);
}

void MenuAudio::OnCreate() {
  Singleton::OnCreate();
  // A second instance stops here, leaving the hooks and the sources to the registered one.
  if (!IsRegisteredInstance()) return;
  music_ = &Object().AddComponent<Engine::AudioSource>();
  music_->bus = Engine::AudioBus::Music;
  music_->loop = true;
  sounds_ = &Object().AddComponent<Engine::AudioSource>();
  // The hooks capture nothing and go through Play, which looks the instance up on each call. Any
  // popup sound other than OpenPopup plays as the closing one.
  SetPopupSoundPlayer(
      [](PopupSound s) { Play(s == PopupSound::OpenPopup ? MenuSound::OpenPopup : MenuSound::ClosePopup); });
  Engine::Selectable::onClickSound = [](Engine::Selectable&) { Play(MenuSound::ClickUI); };
}

// The home music, once the scene stands (MusicBGType::Home).
void MenuAudio::OnFirstFrame() {
  music_->clip = Clip("audio/music/home.wav");
  if (music_->clip) music_->Play();
}

void MenuAudio::OnDestroy() {
  // Tested before the base class is torn down; a second instance must not clear the hooks of the
  // one still in use.
  if (IsRegisteredInstance()) {
    SetPopupSoundPlayer({});
    Engine::Selectable::onClickSound = {};
  }
  Singleton::OnDestroy();
}
