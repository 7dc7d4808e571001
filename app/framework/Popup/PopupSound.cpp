/*
 * Forwards each sound request to the one installed player function; installing another replaces
 * it, and an empty one silences requests.
 */
#include "app/framework/Popup/PopupSound.h"

namespace {
std::function<void(PopupSound)>& Player() {
  static std::function<void(PopupSound)> player;
  return player;
}
}  // namespace

void SetPopupSoundPlayer(std::function<void(PopupSound)> player) { Player() = std::move(player); }

void PlayPopupSound(PopupSound sound) {
  if (Player()) Player()(sound);
}
