// The siege engine: a wheeled wooden frame with a throwing arm, richer with its
// star (iron bands, then gold trim and a pennant, a counterweight, a glowing shot).
#include <algorithm>
#include <cmath>

#include "units/Art.h"

namespace Units {

namespace {

constexpr double kTau = 2 * M_PI;
const Rgb kWood = Rgb::Hex("#9a6a3a");
const Rgb kDarkWood = Rgb::Hex("#6e4828");
const Rgb kRope = Rgb::Hex("#d8c08a");
const Rgb kStone = Rgb::Hex("#8a8680");

// Spokes repeat every quarter turn; two repeats a loop roll smoothly over 8 frames.
constexpr double kRollPerLoop = M_PI / 2;

double WheelRadius(int star) { return 7.5 + 0.4 * star; }

struct EnginePose {
  double arm = M_PI + 0.35;  // the arm's direction, screen angle (0 right, clockwise)
  double wheel = 0;          // wheel turn
  bool loaded = true;
  double glow = 0;
  double bob = 0;
  double wreck = 0;  // 0 whole, 1 fallen apart
  double pennant = 0;
};

EnginePose EngineMotion(Clip clip, double t) {
  EnginePose p;
  const double cocked = M_PI + 0.35, thrown = 1.5 * M_PI + 0.25;
  switch (clip) {
    case Clip::Idle:
      p.arm += 0.03 * std::sin(t * kTau);
      p.pennant = std::sin(t * kTau);
      break;
    case Clip::Walk:
      p.wheel = t * kRollPerLoop;
      p.bob = 0.8 * std::abs(std::sin(t * kTau * 2));
      p.pennant = std::sin(t * kTau * 2);
      break;
    case Clip::Attack:
    case Clip::Skill: {
      // A pull against the rope, the throw that lands on the striking frame, then a slow re-cock.
      const double hit = 0.4;
      if (t < 0.2)
        p.arm = cocked - 0.12 * t / 0.2;
      else if (t <= hit)
        p.arm = cocked - 0.12 + (thrown - cocked + 0.12) * std::pow((t - 0.2) / (hit - 0.2), 2);
      else
        p.arm = thrown + (cocked - thrown) * std::min(1.0, (t - hit) / 0.55);
      p.loaded = t < hit - 0.05 || t > 0.9;
      p.glow = clip == Clip::Skill ? (t < hit ? 0.4 + t : 0.3) : 0;
      p.pennant = std::sin(t * kTau);
      break;
    }
    case Clip::Die:
      p.wreck = std::min(1.0, t * 1.4);
      p.arm = cocked + 0.9 * p.wreck;
      p.loaded = t < 0.2;
      break;
    case Clip::Victory:
      p.arm = cocked + 0.5 * std::max(0.0, std::sin(t * kTau));
      p.pennant = std::sin(t * kTau * 2);
      p.bob = 1.5 * std::max(0.0, std::sin(t * kTau));
      break;
  }
  return p;
}

void Beam(const Ink& ink, Point a, Point b, double width, Rgb wood) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  cairo_move_to(ink.cr, a.x + nx, a.y + ny);
  cairo_line_to(ink.cr, b.x + nx, b.y + ny);
  cairo_line_to(ink.cr, b.x - nx, b.y - ny);
  cairo_line_to(ink.cr, a.x - nx, a.y - ny);
  cairo_close_path(ink.cr);
  ink.Shade(wood);
}

void Wheel(const Ink& ink, Point c, double r, double turn, const UnitKind& kind, bool far) {
  const Rgb wood = far ? kDarkWood.Darker(0.15) : kDarkWood;
  Paint::Ellipse(ink.cr, c.x, c.y, r, r);
  ink.Shade(kind.star >= 3 ? kind.look.blade.Darker(0.35) : wood.Darker(0.1));
  Paint::Ellipse(ink.cr, c.x, c.y, r * 0.78, r * 0.78);
  ink.Shade(wood.Lighter(0.12));
  for (int i = 0; i < 4; ++i) {
    const double a = turn + i * M_PI / 4;
    ink.Stroke({c.x - std::cos(a) * r * 0.72, c.y - std::sin(a) * r * 0.72},
               {c.x + std::cos(a) * r * 0.72, c.y + std::sin(a) * r * 0.72}, 1.4, wood.Darker(0.2));
  }
  ink.Disc(c, r * 0.22, kind.star >= 4 ? kind.look.trim : kind.look.blade.Darker(0.2));
}

void Band(const Ink& ink, Point at, double angle, double width, const UnitKind& kind) {
  if (kind.star < 2) return;
  const Rgb metal = kind.star >= 4 ? kind.look.trim : kind.look.blade.Darker(0.3);
  const double c = std::cos(angle + M_PI / 2) * width / 2, s = std::sin(angle + M_PI / 2) * width / 2;
  ink.Stroke({at.x - c, at.y - s}, {at.x + c, at.y + s}, 1.8, metal);
}

}  // namespace

double RollStride(const UnitKind& kind) { return WheelRadius(kind.star) * kRollPerLoop; }

void DrawCatapult(const Ink& ink, const UnitKind& kind, Clip clip, double t) {
  cairo_t* cr = ink.cr;
  const EnginePose p = EngineMotion(clip, t);
  const int star = kind.star;
  const double grow = 1 + 0.05 * (star - 1);
  const double wheelR = WheelRadius(star), length = 24 * grow, height = 30 * grow + (star >= 5 ? 8 : 0);
  const double armLength = 30 * grow + (star >= 5 ? 8 : 0);
  cairo_save(cr);
  cairo_translate(cr, 0, -p.bob);
  // A wrecked engine sags to one side and drops a wheel.
  cairo_translate(cr, 0, p.wreck * (wheelR * 0.7));
  cairo_rotate(cr, -0.08 * p.wreck);

  const double axle = -wheelR;
  const Point back{-length, axle - 3}, front{length * 0.9, axle - 3};
  const Point pivot{-length * 0.15, axle - 6};
  // A wreck's frame folds forward onto the base.
  const Point standingTop{length * 0.25, axle - height}, fallenTop{length * 1.1, axle - 7};
  const Point topStop{standingTop.x + (fallenTop.x - standingTop.x) * p.wreck,
                      standingTop.y + (fallenTop.y - standingTop.y) * p.wreck};

  // Far side: a wheel and the far upright, in shade.
  Wheel(ink, {-length * 0.62 + 3, axle - 2}, wheelR * 0.95, p.wheel, kind, true);
  Wheel(ink, {length * 0.6 + 3, axle - 2}, wheelR * 0.95, p.wheel, kind, true);
  Beam(ink, {topStop.x + 3, topStop.y}, {length * 0.55 + 3, axle - 4}, 4, kDarkWood);

  // The pennant on its pole at the back, from the fourth star.
  if (star >= 4) {
    // A wreck's pole topples forward across the frame.
    const double fall = p.wreck * 1.1;
    const Point pole{back.x + 4 + std::sin(fall) * height * 0.95, back.y - std::cos(fall) * height * 0.95};
    ink.Stroke({back.x + 4, back.y}, pole, 1.6, kDarkWood);
    const double f = p.pennant * 2;
    cairo_move_to(cr, pole.x, pole.y);
    cairo_curve_to(cr, pole.x - 6, pole.y + 1 + f, pole.x - 10, pole.y + 2 - f, pole.x - 15, pole.y + 4 + f);
    cairo_line_to(cr, pole.x, pole.y + 9);
    cairo_close_path(cr);
    ink.Shade(kind.look.cloth);
  }

  // The base beam and the near upright frame.
  Beam(ink, back, front, 6, kWood);
  Band(ink, {back.x + 6, back.y}, 0, 6, kind);
  Band(ink, {front.x - 6, front.y}, 0, 6, kind);
  if (star >= 4) ink.Stroke({back.x + 2, back.y + 3}, {front.x - 2, front.y + 3}, 1.2, kind.look.trim);

  // The arm, its sling cup and the shot.
  const Point tip{pivot.x + std::cos(p.arm) * armLength, pivot.y + std::sin(p.arm) * armLength};
  const Point stub{pivot.x - std::cos(p.arm) * armLength * 0.25, pivot.y - std::sin(p.arm) * armLength * 0.25};
  if (star >= 5) {
    // A counterweight box hangs from the short end.
    Paint::RoundedRect(cr, stub.x - 6, stub.y, 12, 10, 1.5);
    ink.Shade(kDarkWood);
    Band(ink, {stub.x, stub.y + 5}, M_PI / 2, 12, kind);
  }
  if (p.wreck < 0.5) {
    Beam(ink, stub, tip, 4.2, kWood.Lighter(0.05));
    Band(ink, Point{(pivot.x + tip.x) / 2, (pivot.y + tip.y) / 2}, p.arm, 4.2, kind);
  } else {
    // Broken in two on the ground.
    Beam(ink, {pivot.x - 14, axle + 2}, {pivot.x + 14, axle - 1}, 4.2, kWood.Darker(0.1));
  }
  if (p.wreck < 0.5) {
    Paint::Ellipse(cr, tip.x, tip.y, 5.2, 3.6);
    ink.Shade(kDarkWood);
  }
  if (p.loaded) {
    const Point shot{tip.x, tip.y - 3.5};
    if (p.glow > 0 || star >= 6) {
      cairo_save(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
      Paint::Glow(cr, shot.x, shot.y, 12, kind.look.glow.WithAlpha(0.4 + 0.5 * p.glow));
      cairo_restore(cr);
    }
    ink.Disc(shot, 4.5, star >= 6 || p.glow > 0 ? kStone.Mix(kind.look.glow, 0.35) : kStone);
  }

  // The near upright with its stop bar, and the rope of the winch.
  Beam(ink, {pivot.x - 2, axle - 3}, topStop, 4.5, kWood);
  Beam(ink, topStop, {length * 0.55, axle - 4}, 4.5, kWood);
  Paint::RoundedRect(cr, topStop.x - 5, topStop.y - 3, 10, 5, 2);
  ink.Shade(star >= 4 ? kind.look.trim : kDarkWood);
  ink.Stroke({pivot.x - 10, axle - 4}, {stub.x, stub.y}, 1.0, kRope);
  ink.Disc(pivot, 2.6, kind.look.blade.Darker(0.2));

  // Near wheels; one rolls away from a wreck.
  Wheel(ink, {-length * 0.62 - p.wreck * 10, axle + p.wreck * 4}, wheelR, p.wheel - p.wreck * 2, kind, false);
  Wheel(ink, {length * 0.6, axle}, wheelR, p.wheel, kind, false);
  cairo_restore(cr);
}

}  // namespace Units
