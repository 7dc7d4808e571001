/*
 * Builds each side's wall from segments, a gate and end towers, and adds it to the sink whole,
 * damaged, as rubble and as single parts. The parts are plain drawing functions around a given x,
 * so the whole wall and the part pictures share them. A palette decides the colours and whether
 * spikes or a trim band are added. The ground line is y = 0 and the front lies at negative z.
 */
#include "world/Walls.h"

#include <cmath>

#include "world/BuildingStates.h"
#include "world/Solids.h"
#include "world/Standing.h"

namespace World {
namespace {

constexpr double kHalfDepth = 0.8, kHeight = 2.6, kTowerRadius = 1.3, kTowerHeight = 3.8;

void Spikes(cairo_t* cr, const Projection& pj, double x0, double x1, double y, double z, const Palette& p) {
  // Starting half a step in keeps the spacing even across joined segments: 3 units hold six
  // spikes, 0.25 from either end.
  for (double x = x0 + 0.25; x < x1; x += 0.5) {
    pj.Polygon(cr, {{x - 0.09, y, z}, {x + 0.09, y, z}, {x, y + 0.45, z}});
    Paint::FillOutlined(cr, p.metal.Lighter(0.1), 1.2);
  }
}

void Segment(cairo_t* cr, const Projection& pj, double x, const Palette& p) {
  const double x0 = x - kWallSegment / 2, x1 = x + kWallSegment / 2;
  Box(cr, pj, x0, x1, 0, kHeight, -kHalfDepth, kHalfDepth, p.stone);
  // A plinth of darker, larger stones along the foot.
  Box(cr, pj, x0, x1, 0, 0.45, -kHalfDepth - 0.12, -kHalfDepth, p.stone.Darker(0.15), false);
  // Merlons of 0.5 repeat every unit, so a segment's length has to stay a whole number for the
  // pattern to tile.
  Battlements(cr, pj, x0, x1, kHeight, -kHalfDepth, kHalfDepth, p.stone, 0.5, false);
  if (p.enemy) Spikes(cr, pj, x0, x1, kHeight + 0.5, -kHalfDepth + 0.2, p);
}

void Gate(cairo_t* cr, const Projection& pj, double x, const Palette& p) {
  Box(cr, pj, x - 1.7, x + 1.7, 0, kHeight + 0.3, -kHalfDepth - 0.1, kHalfDepth, p.stone);
  Battlements(cr, pj, x - 1.7, x + 1.7, kHeight + 0.3, -kHalfDepth - 0.1, kHalfDepth, p.stone, 0.42);
  Door(cr, pj, x, -kHalfDepth - 0.12, 2.2, 2.3, p);
  for (int side : {-1, 1}) {
    // The side towers cover 1.7 to 3.0 from the middle, meeting the gatehouse at 1.7 and filling
    // the gate's width of 6 exactly.
    const double cx = x + side * 2.35;
    Box(cr, pj, cx - 0.65, cx + 0.65, 0, 3.6, -1.1, 1.0, p.stone);
    Battlements(cr, pj, cx - 0.65, cx + 0.65, 3.6, -1.1, 1.0, p.stone, 0.4);
    Banner(cr, pj, cx, 3.2, -1.12, 0.7, 1.8, p);
    if (p.enemy) Spikes(cr, pj, cx - 0.65, cx + 0.65, 4.0, -0.9, p);
  }
  if (!p.enemy) {
    pj.Polygon(cr, {{x - 1.7, 2.65, -0.92}, {x + 1.7, 2.65, -0.92}, {x + 1.7, 2.8, -0.92}, {x - 1.7, 2.8, -0.92}});
    Paint::FillOutlined(cr, p.trim, 1.5);
  }
}

void EndTower(cairo_t* cr, const Projection& pj, double x, const Palette& p) {
  Tower(cr, pj, x, 0, kTowerRadius, 0, kTowerHeight, p.stone);
  RoundBattlements(cr, pj, x, 0, kTowerRadius, kTowerHeight, p.stone);
  Window(cr, pj, x, 2.0, -kTowerRadius - 0.02, 0.25, 0.75, Paint::Rgb::Hex(p.enemy ? "#ff5a2a" : "#ffb347"));
  ConeRoof(cr, pj, x, 0, kTowerRadius * 0.9, kTowerHeight + 0.45, 1.5, p.roof, p.enemy ? p.metal : p.trim);
}

// Segments from the gate out to the towers, then the gate, then the towers over the wall's ends.
void WholeWall(cairo_t* cr, const Projection& pj, const Palette& p) {
  Paint::ContactShadow(cr, pj.X({0, 0, 0}), pj.Y({0, 0, 0}), kWallLength * 0.56 * pj.Ppu(),
                       kWallDepth * 0.9 * pj.Ppu() * kDepthScale, 0.4);
  // Centres fall at 4.5, 7.5 and 10.5 on both sides, so six segments and the gate add up to 24.
  // Change one length and the others must still fit, or gaps or overlaps appear.
  for (double x = kWallGate / 2 + kWallSegment / 2; x < kWallLength / 2; x += kWallSegment) {
    Segment(cr, pj, -x, p);
    Segment(cr, pj, x, p);
  }
  Gate(cr, pj, 0, p);
  EndTower(cr, pj, -kWallLength / 2, p);
  EndTower(cr, pj, kWallLength / 2, p);
}

void MakeWall(AssetSink& sink, const std::string& key, const Palette& p) {
  const std::string base = "art/buildings/" + key;
  // Holds the palette by reference, which works because both palettes live as long as the program.
  const DrawStanding whole = [&p](cairo_t* cr, const Projection& pj) { WholeWall(cr, pj, p); };
  AddStanding(sink, base + ".png", kWallLength, kWallDepth, whole);
  AddStanding(sink, base + "-damaged.png", kWallLength, kWallDepth, Damaged(whole, kWallLength));
  AddStanding(sink, base + "-rubble.png", kWallLength, kWallDepth, Rubble(whole, kWallLength, kWallDepth, p));
  AddStanding(sink, base + "-segment.png", kWallSegment, kWallDepth,
              [&p](cairo_t* cr, const Projection& pj) { Segment(cr, pj, 0, p); }, {{"tile", kWallSegment}});
  AddStanding(sink, base + "-gate.png", kWallGate, kWallDepth,
              [&p](cairo_t* cr, const Projection& pj) { Gate(cr, pj, 0, p); });
  AddStanding(sink, base + "-tower.png", kTowerRadius * 2, kTowerRadius * 2,
              [&p](cairo_t* cr, const Projection& pj) { EndTower(cr, pj, 0, p); });
}

}  // namespace

void GenerateWalls(AssetSink& sink) {
  MakeWall(sink, "wall", OurPalette());
  MakeWall(sink, "enemy-wall", EnemyPalette());
}

}  // namespace World
