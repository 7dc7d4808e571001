#pragma once

#include "units/Ink.h"
#include "units/Look.h"

namespace Units {

// What a humanoid holds: the weapon in the near hand (along `angle`), the
// shield, bow or second blade in the far hand.
void DrawWeapon(const Ink& ink, const Look& look, Point hand, double angle, double glow);
void DrawShield(const Ink& ink, const Look& look, Point hand, double tilt);
// A bow held at `grip` aimed along `aim`; its string drawn to `nock` as far as `draw` (0..1).
void DrawBow(const Ink& ink, const Look& look, Point grip, double aim, Point nock, double draw, bool longbow);
void DrawCrossbow(const Ink& ink, const Look& look, Point hand, double aim, bool loaded);

}  // namespace Units
