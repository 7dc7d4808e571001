// The spark: a floating orb of lightning with crackling arcs and two bright eyes.
#include <cmath>
#include <cstdint>

#include "units/Art.h"

namespace Units {

namespace {

constexpr double kTau = 2 * M_PI;

// A small deterministic noise so the crackle differs per frame but every build draws the same.
double Noise(std::uint32_t seed) {
  // Mixes the seed's bits with two shifts and a multiply, then scales the low 16 bits to 0 to 1,
  // both ends included. A zero seed stays zero and gives 0.
  seed ^= seed >> 13;
  seed *= 0x5bd1e995u;
  seed ^= seed >> 15;
  return (seed & 0xffff) / 65535.0;
}

// Lengths are in reference pixels, with the orb's centre floating height above the foot. bright
// only widens the glow, reach and ring draw nothing at 0, and fade is an alpha.
struct SparkPose {
  double height = 36, radius = 12, lean = 0, bright = 0.5, reach = 0, ring = 0, fade = 1, squash = 1;
};

// Idle and Walk run whole sine cycles as t goes from 0 to 1, so the loop closes without a jump.
SparkPose SparkMotion(Clip clip, double t) {
  SparkPose p;
  const double wave = std::sin(t * kTau);
  switch (clip) {
    case Clip::Idle:
      p.height += 2 * wave;
      break;
    case Clip::Walk:
      p.height += 3 * std::sin(t * kTau * 2);
      p.lean = 4;
      break;
    case Clip::Attack:
      // Gathers, looses a bolt forward on the striking frame, settles.
      p.radius = t < 0.4 ? 12 - 3 * t / 0.4 : 9 + 3 * std::min(1.0, (t - 0.4) / 0.4);
      p.bright = t < 0.4 ? 0.5 + t : 1.2 - (t - 0.4);
      // reach starts at 0.6 when t = 0.35, peaks at 1 when t = 0.45, shrinks to 0.2 by 0.65 and
      // then drops to 0.
      p.reach = t >= 0.35 && t <= 0.65 ? 1 - std::abs(t - 0.45) * 4 : 0;
      break;
    case Clip::Die:
      p.height = 36 * (1 - t) + 7 * t;
      p.radius = 12 - 6 * t;
      p.bright = 1 - 0.8 * t;
      p.fade = 1 - 0.55 * t;
      p.squash = 1 - 0.35 * t;
      break;
    case Clip::Victory:
      // Clamping drops the sine's negative half, so the hop and the ring fill the first half of
      // the clip and the orb rests through the second.
      p.height += 6 * std::max(0.0, wave);
      p.bright = 0.8;
      p.ring = 0.4 * std::max(0.0, wave);
      break;
    case Clip::Skill:
      p.radius = t < 0.4 ? 12 + 3 * t / 0.4 : 15 - 3 * (t - 0.4) / 0.6;
      p.bright = t < 0.4 ? 0.7 + t : 1.1 - 0.6 * (t - 0.4);
      p.ring = t < 0.2 ? 0 : t < 0.7 ? (t - 0.2) / 0.5 : 1 - (t - 0.7) / 0.3;
      break;
  }
  return p;
}

// A jagged bolt from a to b through `kinks` random bends.
void Bolt(cairo_t* cr, Point a, Point b, int kinks, double jitter, std::uint32_t seed) {
  // Only builds the path, with kinks - 1 bends pushed sideways by up to jitter; Electric strokes
  // it. The two ends must lie apart, since the offset divides by their distance.
  cairo_move_to(cr, a.x, a.y);
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  for (int i = 1; i < kinks; ++i) {
    const double f = double(i) / kinks, off = (Noise(seed + i * 7919u) - 0.5) * 2 * jitter;
    cairo_line_to(cr, a.x + dx * f - dy / len * off, a.y + dy * f + dx / len * off);
  }
  cairo_line_to(cr, b.x, b.y);
}

// Strokes one path twice, a wide faint halo under a thin pale core. The second stroke clears the
// path, so the next bolt starts fresh.
void Electric(cairo_t* cr, Rgb colour, double width, double alpha) {
  Paint::SetColour(cr, colour.WithAlpha(0.45 * alpha));
  cairo_set_line_width(cr, width * 2.6);
  cairo_stroke_preserve(cr);
  Paint::SetColour(cr, colour.Lighter(0.7).WithAlpha(alpha));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace

void DrawSpark(const Ink& ink, const UnitKind& kind, Clip clip, double t) {
  cairo_t* cr = ink.cr;
  const SparkPose p = SparkMotion(clip, t);
  const Rgb cyan = kind.look.glow;
  // Depends on clip and time alone, so a frame repeats exactly: a clip valued 2 at t = 0.5 gives
  // 1954 + 500 = 2454.
  const std::uint32_t seed = std::uint32_t(int(clip) * 977 + int(t * 1000));
  const Point c{p.lean, -p.height};
  const double r = p.radius;

  cairo_save(cr);
  // Added light brightens where arcs overlap. The restore below brings back normal painting, which
  // the dark rim and eyes need.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  Paint::Glow(cr, c.x, c.y, r * (2.6 + p.bright), cyan.WithAlpha(0.5 * p.fade));
  // The arcs of the crackling shell.
  for (int i = 0; i < 5; ++i) {
    const double a0 = Noise(seed + i * 31u) * kTau, span = 0.9 + Noise(seed + i * 57u);
    const double out = r * (1.35 + 0.5 * Noise(seed + i * 91u));
    Bolt(cr, {c.x + std::cos(a0) * r * 0.8, c.y + std::sin(a0) * r * 0.8},
         {c.x + std::cos(a0 + span) * out, c.y + std::sin(a0 + span) * out}, 4, r * 0.35, seed + i * 13u);
    Electric(cr, cyan, 1.1, p.fade);
  }
  if (p.reach > 0) {
    Bolt(cr, {c.x + r * 0.8, c.y}, {c.x + r + 34 * p.reach, c.y + 4}, 6, 5, seed + 5u);
    Electric(cr, cyan, 1.8, 1);
  }
  if (p.ring > 0) {
    for (int i = 0; i < 8; ++i) {
      const double a = i * kTau / 8 + t;
      // At the peak of Skill, t = 0.7, r is 13.5 and ring is 1, so a sideways bolt ends 13.5 *
      // 3.7, about 50, from the centre.
      const double out = r * (1.5 + 2.2 * p.ring);
      Bolt(cr, {c.x + std::cos(a) * r, c.y + std::sin(a) * r * 0.8},
           {c.x + std::cos(a) * out, c.y + std::sin(a) * out * 0.7}, 5, 4, seed + 101u * i);
      Electric(cr, cyan, 1.3, p.ring);
    }
  }
  cairo_restore(cr);

  // The orb: a dark-rimmed core of white-hot cyan.
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_scale(cr, 1, p.squash);
  Paint::Ellipse(cr, 0, 0, r, r);
  cairo_pattern_t* core = cairo_pattern_create_radial(-r * 0.3, -r * 0.35, r * 0.1, 0, 0, r);
  const Rgb hot = cyan.Lighter(0.85), deep = cyan.Darker(0.35);
  cairo_pattern_add_color_stop_rgba(core, 0, hot.r, hot.g, hot.b, p.fade);
  cairo_pattern_add_color_stop_rgba(core, 0.6, cyan.r, cyan.g, cyan.b, p.fade);
  cairo_pattern_add_color_stop_rgba(core, 1, deep.r, deep.g, deep.b, p.fade);
  cairo_set_source(cr, core);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(core);
  Paint::SetColour(cr, cyan.Darker(0.6).WithAlpha(p.fade));
  cairo_set_line_width(cr, ink.line);
  cairo_stroke(cr);
  // Eyes, looking the way it floats.
  Paint::SetColour(cr, Rgb::Hex("#0c3a4a").WithAlpha(p.fade));
  for (double x : {r * 0.15, r * 0.55}) {
    Paint::Ellipse(cr, x, -r * 0.1, r * 0.13, r * 0.22);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace Units
