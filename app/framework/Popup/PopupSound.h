#pragma once

#include <functional>

// The interface sounds popups ask for. The scene's audio manager installs
// the player; without one nothing plays.
enum class PopupSound { OpenPopup, ClosePopup };

void SetPopupSoundPlayer(std::function<void(PopupSound)> player);
void PlayPopupSound(PopupSound sound);
