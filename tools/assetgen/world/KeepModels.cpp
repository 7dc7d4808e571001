/*
 * Draws the four levels of the keep, from a wooden stockade to a gold-crowned citadel, and hands
 * each drawing function to AddStanding with its picture's address. Later strokes cover earlier
 * ones, so every function works from the back (high z) to the front, after laying down the shadow.
 * The upper two levels are built around the battle's own base, with shared outer towers behind it.
 */
#include "world/KeepModels.h"

#include <string>

#include "world/Buildings.h"
#include "world/Solids.h"

namespace World {
namespace {

using Paint::Rgb;

const Rgb kGlow = Rgb::Hex("#ffb347");

// Borrows the drawing from the building list, so a change to the base there shows in the keeps
// too. Without a "base" entry nothing is drawn.
void BattleBase(cairo_t* cr, const Projection& pj) {
  for (const BuildingKind& kind : BuildingKinds())
    if (std::string(kind.key) == "base") kind.draw(cr, pj);
}

// A timber stockade round a single stone tower: the first levels.
void Stockade(cairo_t* cr, const Projection& pj) {
  const Palette& p = OurPalette();
  FootShadow(cr, pj, 6.4, 5.6, 0.45);
  // The limit is 2.61, not 2.6, because adding 0.4 repeatedly gathers rounding errors that could
  // lose the last stake. This gives 14 stakes.
  for (double x = -2.6; x <= 2.61; x += 0.4) Beam(cr, pj, {x, 0, 2.2}, {x, 1.6, 2.2}, 0.34, p.wood);
  Tower(cr, pj, 0, 0.7, 1.2, 0, 4.6, p.stone);
  RoundBattlements(cr, pj, 0, 0.7, 1.2, 4.6, p.stone);
  Window(cr, pj, 0, 3.2, -0.52, 0.3, 0.8, kGlow);
  ConeRoof(cr, pj, 0, 0.7, 1.2, 5.05, 2.0, p.roof, p.trim);
  Flag(cr, pj, 0, 7.0, 0.7, 1.0, p);
  // Runs from back to front so that each nearer stake overlaps the one behind it.
  for (double z = 1.8; z >= -1.61; z -= 0.4) {
    Beam(cr, pj, {-2.6, 0, z}, {-2.6, 1.5, z}, 0.34, p.wood);
    Beam(cr, pj, {2.6, 0, z}, {2.6, 1.5, z}, 0.34, p.wood);
  }
  // The four stakes between -0.7 and 0.7 are left out to make room for the door.
  for (double x = -2.6; x <= 2.61; x += 0.4)
    if (x < -0.7 || x > 0.7) Beam(cr, pj, {x, 0, -1.9}, {x, 1.4, -1.9}, 0.34, p.wood.Lighter(0.08));
  Door(cr, pj, 0, -1.92, 1.3, 1.5, p);
  Banner(cr, pj, -1.3, 1.5, -1.95, 0.5, 1.1, p);
  Banner(cr, pj, 1.3, 1.5, -1.95, 0.5, 1.1, p);
}

// Round towers on the outer wall behind and beside the keep.
void OuterTowers(cairo_t* cr, const Projection& pj, double height) {
  const Palette& p = OurPalette();
  Box(cr, pj, -3.9, 3.9, 0, 2.4, 2.4, 3.2, p.stone);
  Battlements(cr, pj, -3.9, 3.9, 2.4, 2.4, 3.2, p.stone, 0.4);
  for (int side : {-1, 1}) {
    const double x = side * 3.9;
    Box(cr, pj, x - 0.4, x + 0.4, 0, 2.4, -1.4, 2.8, p.stone);
    // Window, roof and flag are all placed relative to height, so one number raises the whole
    // tower.
    Tower(cr, pj, x, 2.8, 0.95, 0, height, p.stone);
    RoundBattlements(cr, pj, x, 2.8, 0.95, height, p.stone);
    Window(cr, pj, x, height - 1.2, 1.88, 0.22, 0.6, kGlow);
    ConeRoof(cr, pj, x, 2.8, 0.95, height + 0.45, 1.6, p.roof, p.trim);
    Flag(cr, pj, x, height + 2.1, 2.8, 0.8, p);
  }
}

void Bastion(cairo_t* cr, const Projection& pj) {
  FootShadow(cr, pj, 9.2, 7.6, 0.45);
  OuterTowers(cr, pj, 4.2);
  // Drawn after the towers, which stand further back, so that the base covers them where they
  // overlap.
  BattleBase(cr, pj);
}

// The top level: taller outer towers and the keep crowned in gold.
void Citadel(cairo_t* cr, const Projection& pj) {
  const Palette& p = OurPalette();
  FootShadow(cr, pj, 9.6, 8.0, 0.5);
  const double cx = pj.X({0, 0, 0.9}), cy = pj.Y({0, 6.6, 0.9});
  // The glow comes before the towers and the base, so they stand in front of it.
  Paint::Glow(cr, cx, cy, pj.Ppu() * 3.2, p.trim.WithAlpha(0.35));
  OuterTowers(cr, pj, 5.2);
  BattleBase(cr, pj);
  // A gold crown ring round the keep's spire.
  for (int i = 0; i < 7; ++i) {
    // Seven spikes from x = -0.9 to 0.9, each 0.24 wide on a spacing of 0.3, which leaves small
    // gaps between them.
    const double x = -0.9 + i * 0.3;
    pj.Polygon(cr, {{x - 0.12, 5.4, -0.3}, {x + 0.12, 5.4, -0.3}, {x, 5.95, -0.3}});
    Paint::FillOutlined(cr, p.trim, 1.5);
  }
  // z = 1.82 is just in front of the outer towers, whose near side lies at 2.8 - 0.95 = 1.85.
  for (int side : {-1, 1}) Banner(cr, pj, side * 3.9, 2.2, 1.82, 0.55, 1.4, p);
}

}  // namespace

void GenerateKeepModels(AssetSink& sink) {
  AddStanding(sink, "art/buildings/keep-1.png", 6, 6, Stockade);
  AddStanding(sink, "art/buildings/keep-2.png", 6, 6, BattleBase);
  AddStanding(sink, "art/buildings/keep-3.png", 8, 6, Bastion);
  AddStanding(sink, "art/buildings/keep-4.png", 8, 6, Citadel);
}

}  // namespace World
