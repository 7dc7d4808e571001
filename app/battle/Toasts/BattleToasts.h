#pragma once

#include "platform/engine/World.h"

// The battle's toasts, banners and floating texts, laid out on the notices' canvas:
// the toast line low in the middle, the skill and order banner under the wave preview, the big
// level and warning banner across the middle of the field, the HUD's gold texts above
// everything; the gold texts of spots on the field on a canvas of their own under the HUD.
void CreateBattleToasts(Engine::GameObject& canvas);
// Their templates (the toast line, the gold text).
void RegisterBattleToastTemplates();
