#pragma once

#include "app/battle/Input/InputGestureManager.h"
#include "platform/engine/World.h"
#include "platform/sim/Frame.h"

// The battle's notices and the player's skill controls on a canvas of their own, above the
// HUD's: the wave preview and the new-enemy button (top), the objectives (left), the skill
// buttons (right), the banners, toasts and gold texts.
// `input` routes the field's gestures: an aimed skill holds the camera still.
void CreateBattleNotices(Engine::World& world, InputGestureManager& input);
// Their templates and the new-enemy popup's row of the battle's popup table, once at start.
void RegisterBattleNotices();
// Each frame while the battle is played: the warning banner and the wave preview.
void UpdateBattleNotices(Sim::Frame& latest);
// Each late frame of the battle: the gold texts.
void LateUpdateBattleNotices();
// The intro's end: the level's banner.
void ShowLevelBanner();
