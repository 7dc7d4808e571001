#pragma once

#include "app/battle/Audio/AudioTypes.h"
#include "platform/engine/World.h"

class GameFrontController;

// The battle scene's popups: the canvas with its two layers and the dimming panel, the
// battle's popup manager with its table, the popups' sounds, and the result popup that
// follows the end of the battle.
// The back action (Esc) with no popup open pauses into the settings while the battle is on.
void CreateBattlePopups(Engine::World& world, GameFrontController& controller);
// The battle's popup templates (and the settings' row for the menu's table).
void RegisterBattlePopups();

// An interface sound of the battle; nothing without the battle's audio manager.
void PlayUiSound(UIAudioType type);
