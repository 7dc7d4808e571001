#pragma once

#include <cairo.h>

// The symbols icons are made of, each drawn in a 100x100 box (y down) with
// the shared look: bold cel-shaded shapes with darkened outlines.
namespace Emblem {

void Sword(cairo_t* cr);
void Bow(cairo_t* cr);
void Spear(cairo_t* cr);
void HorseHead(cairo_t* cr);
void Catapult(cairo_t* cr);
void Shield(cairo_t* cr);
void Arrows(cairo_t* cr);   // a volley
void Boulder(cairo_t* cr);  // a siege stone in flight
void Drum(cairo_t* cr);
void Boot(cairo_t* cr);
void Pickaxe(cairo_t* cr);
void StormCloud(cairo_t* cr);
void Flame(cairo_t* cr);
void Quake(cairo_t* cr);
void Coin(cairo_t* cr);
void Gem(cairo_t* cr);
void Bolt(cairo_t* cr);
void GoldBars(cairo_t* cr);
void Star(cairo_t* cr, bool filled);
void Lock(cairo_t* cr);
void Arrow(cairo_t* cr);  // pointing right
void Pause(cairo_t* cr);
void Gear(cairo_t* cr);
void House(cairo_t* cr);
void Play(cairo_t* cr);
void Plus(cairo_t* cr);
void UpArrow(cairo_t* cr);
void HumanCrest(cairo_t* cr);
void OrcFace(cairo_t* cr);
void ElfLeaf(cairo_t* cr);
void EmberCore(cairo_t* cr);
void MagicOrb(cairo_t* cr);

}  // namespace Emblem
