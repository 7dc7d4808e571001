/*
 * Renders skill animations as sprite sheets, one row of cells per clip. GenerateSkillEffects pairs
 * a SheetLook with a drawing function; AddSheet calls that function once per frame, with the
 * origin at the effect's foot on the ground, then describes the clip to the sink. Frames share no
 * state, so functions that need continuity restart their Rng from fixed seeds and move things only
 * through t or frame. Shapes on the ground are squashed vertically by kDepthScale.
 */
#include "world/SkillEffects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Paint.h"
#include "world/FxShapes.h"
#include "world/Noise.h"
#include "world/Projection.h"

namespace World {
namespace {

using Paint::Rgb;

// Cell and foot are in pixels, the foot measured from the cell's top left. GenerateSkillEffects
// fills this by position, so field order matters.
struct SheetLook {
  const char* name;
  int cellW, cellH;
  double footX, footY, ppu;
  int frames, fps;
  bool loop, additive;
};

// Draws each frame with the origin at the cell's foot, `t` running 0..1 over the clip.
using DrawFrame = std::function<void(cairo_t*, double ppu, double t, int frame)>;

void AddSheet(AssetSink& sink, const SheetLook& look, const DrawFrame& draw) {
  Paint::Canvas canvas(look.cellW * look.frames, look.cellH);
  for (int f = 0; f < look.frames; ++f) {
    cairo_save(canvas.cr);
    // Clipping keeps glows out of neighbouring cells. The rectangle comes before the translate
    // because it is in sheet pixels; the restore undoes both.
    cairo_rectangle(canvas.cr, f * look.cellW, 0, look.cellW, look.cellH);
    cairo_clip(canvas.cr);
    cairo_translate(canvas.cr, f * look.cellW + look.footX, look.footY);
    // A loop divides by frames, so 8 frames end at 0.875 and the step back to 0 is as long as the
    // others. A one-shot divides by frames - 1 to end at exactly 1, and so needs at least two
    // frames.
    draw(canvas.cr, look.ppu, look.loop ? double(f) / look.frames : double(f) / (look.frames - 1), f);
    cairo_restore(canvas.cr);
  }
  nlohmann::json clip{{"name", "play"}, {"frames", look.frames}, {"fps", look.fps}, {"loop", look.loop}};
  nlohmann::json fields{{"sheet",
                         {{"cell", {look.cellW, look.cellH}},
                          {"foot", {look.footX, look.footY}},
                          {"pixelsPerUnit", look.ppu},
                          {"clips", {clip}}}}};
  if (look.additive) fields["blend"] = "add";
  sink.AddPicture(std::string("art/fx/skills/") + look.name + ".png", canvas.surface, std::move(fields));
}

// A glowing ring on the ground of radius r (pixels).
void GroundRing(cairo_t* cr, double r, double width, Rgb colour) {
  cairo_save(cr);
  cairo_scale(cr, 1, kDepthScale);
  // A faint stroke three times as wide, then the full one. The restore sits between arc and
  // stroke: cairo keeps the path but drops the squash, so the ellipse gets an even line width. The
  // save and scale at the end set up the next pass and leave one save for the last restore.
  for (const auto& [w, a] : {std::pair{width * 3, 0.25}, std::pair{width, 1.0}}) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, std::max(r, 1.0), 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_save(cr);
    Paint::SetColour(cr, colour.WithAlpha(colour.a * a));
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
    cairo_scale(cr, 1, kDepthScale);
  }
  cairo_restore(cr);
}

// A soft disc lying on the ground.
void GroundGlow(cairo_t* cr, double r, Rgb colour) {
  cairo_save(cr);
  cairo_scale(cr, 1, kDepthScale);
  Paint::Glow(cr, 0, 0, std::max(r, 1.0), colour);
  cairo_restore(cr);
}

// Stays 1 until from, then falls in a straight line to 0 at t = 1: Fade(0.65, 0.3) is 0.5. from
// must be below 1.
double Fade(double t, double from) { return t < from ? 1 : std::max(0.0, 1 - (t - from) / (1 - from)); }

void ThunderStrike(cairo_t* cr, double ppu, double t, int frame) {
  const double h = 10.5 * ppu;
  if (frame == 0) {
    Paint::Glow(cr, 0, -h, ppu * 1.6, Rgb::Hex("#cfe6ff").WithAlpha(0.6));
    return;
  }
  // Full strength on frame 1, then 0.7 and 0.4, gone from frame 4.
  const double strike = frame <= 3 ? 1.0 - (frame - 1) * 0.3 : 0;
  if (strike > 0) {
    // The group fades the bolt as one picture, so overlapping parts don't show through each other.
    // Popping it also undoes the translate, returning the origin to the ground.
    cairo_push_group(cr);
    cairo_translate(cr, 0, -h / 2);
    Lightning(cr, ppu * 2.4, h, 97u + static_cast<std::uint32_t>(frame / 2));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, strike);
  }
  GroundGlow(cr, ppu * (1.0 + t * 0.8), Rgb::Hex("#bfe0ff").WithAlpha(0.9 * Fade(t, 0.3)));
  GroundRing(cr, ppu * (0.4 + t * 1.4), 3, Rgb::Hex("#e0f0ff").WithAlpha(Fade(t, 0.2)));
  // Seeded by frame, so the sparks scatter afresh each time instead of travelling.
  Rng rng(frame * 13u + 5);
  for (int i = 0; i < 8; ++i) {
    const double a = rng.Range(0, 2 * M_PI), r = ppu * (0.3 + t * 1.8) * rng.Range(0.6, 1.0);
    Paint::Glow(cr, std::cos(a) * r, std::sin(a) * r * kDepthScale - t * ppu * 0.6, 4,
                Rgb::Hex("#ffffff").WithAlpha(Fade(t, 0.4)));
  }
}

void HellFlame(cairo_t* cr, double ppu, double t, int frame) {
  const double r = 4 * ppu;
  GroundGlow(cr, r * 1.1, Rgb::Hex("#ff4a10").WithAlpha(0.55));
  GroundRing(cr, r * 0.95, 4, Rgb::Hex("#ffb040").WithAlpha(0.6));
  struct Tongue {
    double x, y, size, phase;
  };
  std::vector<Tongue> tongues;
  Rng rng(404);
  for (int i = 0; i < 34; ++i) {
    // The square root spreads the tongues evenly over the disc; plain Next() would crowd them at
    // the centre.
    const double a = rng.Range(0, 2 * M_PI), d = std::sqrt(rng.Next()) * r * 0.92;
    tongues.push_back({std::cos(a) * d, std::sin(a) * d * kDepthScale, rng.Range(0.6, 1.2), rng.Range(0, 2 * M_PI)});
  }
  // Far tongues, higher in the picture, go first so nearer ones overlap them.
  std::sort(tongues.begin(), tongues.end(), [](const Tongue& a, const Tongue& b) { return a.y < b.y; });
  for (const Tongue& f : tongues) {
    // Flicker makes two whole cycles and the sway below one, so the loop closes without a jump.
    const double flicker = 0.75 + 0.25 * std::sin(f.phase + t * 2 * M_PI * 2);
    const double w = ppu * 1.1 * f.size, h = ppu * 2.0 * f.size * flicker;
    cairo_save(cr);
    cairo_translate(cr, f.x + std::sin(f.phase + t * 2 * M_PI) * 3, f.y - h * 0.4);
    Flame(cr, w, h);
    cairo_restore(cr);
  }
  (void)frame;
}

// Leaves an open path for the caller to stroke. Steps are a seventh of length and the heading
// drifts by up to 0.45 radians each time, so with an Rng restarted from the same seed a longer
// crack is the same shape scaled up.
void Crack(cairo_t* cr, double angle, double length, Rng& rng) {
  double x = 0, y = 0, a = angle;
  cairo_move_to(cr, 0, 0);
  for (double run = 0; run < length; run += length / 7) {
    a += rng.Range(-0.45, 0.45);
    x += std::cos(a) * length / 7;
    y += std::sin(a) * length / 7 * kDepthScale;
    cairo_line_to(cr, x, y);
  }
}

void EarthQuake(cairo_t* cr, double ppu, double t, int frame) {
  const double r = 9 * ppu;
  const double grow = std::min(1.0, t * 2.2), fade = Fade(t, 0.6);
  Rng rng(9);
  for (int i = 0; i < 11; ++i) {
    const double a = i * 2 * M_PI / 11 + rng.Range(-0.2, 0.2), len = r * rng.Range(0.55, 0.95) * grow;
    Rng path(100 + i);
    Crack(cr, a, len, path);
    // Stroking clears the path, so a copy serves the thin light line over the dark one; it must be
    // destroyed afterwards.
    cairo_path_t* crack = cairo_copy_path(cr);
    Paint::SetColour(cr, Rgb::Hex("#2a1c12").WithAlpha(0.9 * fade));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_append_path(cr, crack);
    Paint::SetColour(cr, Rgb::Hex("#e8b070").WithAlpha(0.5 * fade));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_path_destroy(crack);
  }
  GroundRing(cr, r * std::min(1.0, t * 1.4), 6, Rgb::Hex("#fff2d8").WithAlpha(Fade(t, 0.3) * 0.9));
  // Dust thrown up along the wave.
  for (int i = 0; i < 14; ++i) {
    // Same front as the ring, 5 percent inside it; both stop growing once t passes about 0.71.
    const double a = i * 2 * M_PI / 14, d = r * std::min(1.0, t * 1.4) * 0.95;
    cairo_save(cr);
    cairo_translate(cr, std::cos(a) * d, std::sin(a) * d * kDepthScale - ppu * 0.5);
    Puff(cr, ppu * (0.6 + t), Rgb::Hex("#c8b08a").WithAlpha(0.55 * Fade(t, 0.4)), 50u + i);
    cairo_restore(cr);
  }
  (void)frame;
}

// A glowing ring at the feet with motes rising through it: the army's buffs.
void Aura(cairo_t* cr, double ppu, double t, Rgb colour, int motes, bool streaks) {
  GroundGlow(cr, ppu * 0.9, colour.WithAlpha(0.45));
  GroundRing(cr, ppu * 0.75, 2.5, colour);
  Rng rng(motes * 7u);
  for (int i = 0; i < motes; ++i) {
    // Each mote starts at its own point of the climb and wraps: start 0.8 at t 0.375 gives 0.175.
    // Alpha is 0 at both ends of the climb, which hides the jump back down.
    const double phase = std::fmod(rng.Next() + t, 1.0), a = rng.Range(0, 2 * M_PI);
    const double x = std::cos(a) * ppu * 0.6, y = std::sin(a) * ppu * 0.6 * kDepthScale - phase * ppu * 1.8;
    const double alpha = std::sin(phase * M_PI);
    if (streaks) {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + ppu * 0.7);
      Paint::SetColour(cr, colour.Lighter(0.5).WithAlpha(alpha));
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    } else {
      Paint::Glow(cr, x, y, 5, colour.Lighter(0.5).WithAlpha(alpha));
    }
  }
}

void FastMove(cairo_t* cr, double ppu, double t, int) {
  const Rgb wind = Rgb::Hex("#7fe8ff");
  GroundGlow(cr, ppu * 0.8, wind.WithAlpha(0.35));
  // Gusts wheeling round the feet.
  for (int i = 0; i < 3; ++i) {
    const double a0 = t * 2 * M_PI + i * 2 * M_PI / 3;
    cairo_save(cr);
    cairo_translate(cr, 0, -ppu * (0.15 + i * 0.35));
    cairo_scale(cr, 1, kDepthScale * 0.7);
    cairo_arc(cr, 0, 0, ppu * (0.7 - i * 0.1), a0, a0 + 2.2);
    cairo_restore(cr);
    Paint::SetColour(cr, wind.Lighter(0.4).WithAlpha(0.85 - i * 0.2));
    cairo_set_line_width(cr, 3 - i * 0.6);
    cairo_stroke(cr);
  }
}

void Coin(cairo_t* cr, double x, double y, double r, double turn) {
  // Narrowing the ellipse by the cosine looks like spinning; the floor of 0.2 keeps an edge-on
  // coin visible.
  Paint::Ellipse(cr, x, y, r * std::max(0.2, std::abs(std::cos(turn))), r);
  Paint::FillShaded(cr, Rgb::Hex("#ffcf3a"), x - r, y - r, x + r, y + r, 1.5);
}

void FastWork(cairo_t* cr, double ppu, double t, int) {
  // Tripling ppu widens the ring from 24 to 72 px, but its line width and the motes' size stay in
  // pixels.
  Aura(cr, ppu * 3, t, Rgb::Hex("#ffc83a"), 10, false);
  Rng rng(21);
  for (int i = 0; i < 7; ++i) {
    const double phase = std::fmod(rng.Next() + t, 1.0), x = rng.Range(-1.8, 1.8) * ppu;
    Coin(cr, x, -phase * ppu * 4.2 - ppu * 0.3, ppu * 0.22, phase * 6 + i);
  }
}

void WarCry(cairo_t* cr, double ppu, double t, int) {
  const Rgb red = Rgb::Hex("#ff5a3a");
  for (int k = 0; k < 3; ++k) {
    const double p = std::clamp(t * 1.3 - k * 0.18, 0.0, 1.0);
    // Rings that haven't started are skipped, as GroundRing would still draw them at radius 1 and
    // alpha 0.9.
    if (p <= 0) continue;
    GroundRing(cr, 6 * ppu * p, 5, red.WithAlpha((1 - p) * 0.9));
  }
  // Shout arcs over the boss's head.
  for (int k = 0; k < 3; ++k) {
    const double p = std::fmod(t * 2 + k / 3.0, 1.0);
    cairo_arc(cr, 0, -3.2 * ppu, ppu * (0.4 + p * 1.4), -M_PI * 0.85, -M_PI * 0.15);
    Paint::SetColour(cr, Rgb::Hex("#ffd0a0").WithAlpha((1 - p) * Fade(t, 0.6)));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

void Bloodlust(cairo_t* cr, double ppu, double t, int) {
  const Rgb blood = Rgb::Hex("#b0101e");
  GroundGlow(cr, ppu * 1.4, blood.WithAlpha(0.6 * Fade(t, 0.5)));
  // A red swirl drawn up into the boss.
  Rng rng(77);
  for (int i = 0; i < 14; ++i) {
    // phase pulls the radius in, lifts the mote and adds up to 3 radians of turn, which together
    // make the spiral.
    const double phase = std::fmod(rng.Next() * 0.4 + t, 1.0), a = rng.Range(0, 2 * M_PI) + phase * 3;
    const double r = ppu * 1.4 * (1 - phase), y = -phase * ppu * 2.2;
    Paint::Glow(cr, std::cos(a) * r, std::sin(a) * r * kDepthScale + y, 6,
                Rgb::Hex("#ff3040").WithAlpha(Fade(t, 0.7) * std::sin(phase * M_PI)));
  }
  GroundRing(cr, ppu * 1.2 * (1 - t * 0.5), 3, Rgb::Hex("#ff4050").WithAlpha(Fade(t, 0.5)));
}

void Moonfall(cairo_t* cr, double ppu, double t, int frame) {
  const Rgb moon = Rgb::Hex("#bcd4ff");
  if (frame < 3) {
    // Falls in steps of two units: 240, 160 and 80 px up at 40 ppu.
    const double y = -(1 - frame / 3.0) * 6 * ppu;
    cairo_move_to(cr, 0, y - ppu * 2);
    cairo_line_to(cr, 0, y);
    Paint::SetGradient(cr, 0, y - ppu * 2, 0, y, moon.WithAlpha(0), Rgb::Hex("#ffffff"));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Paint::Glow(cr, 0, y, ppu * 0.5, moon);
    return;
  }
  // With 8 frames t * 7 is the frame number, so p runs 0 to 1 over frames 3 to 7; another frame
  // count needs other constants.
  const double p = (t * 7 - 3) / 4;
  GroundGlow(cr, 1.6 * ppu * (0.6 + p * 0.5), moon.WithAlpha(0.8 * (1 - p)));
  GroundRing(cr, 1.6 * ppu * (0.3 + p * 0.8), 4, Rgb::Hex("#f0f6ff").WithAlpha(1 - p));
  Paint::Glow(cr, 0, -ppu * 0.3, ppu * (0.8 - p * 0.5), Rgb::Hex("#ffffff").WithAlpha(1 - p));
}

void Eruption(cairo_t* cr, double ppu, double t, int frame) {
  const double r = 4.5 * ppu;
  Rng rng(45);
  if (frame < 4) {
    // The wind-up: glowing cracks spreading.
    const double grow = (frame + 1) / 4.0;
    GroundGlow(cr, r * grow, Rgb::Hex("#ff5010").WithAlpha(0.35 * grow));
    for (int i = 0; i < 12; ++i) {
      Rng path(1000 + i * 7919);
      Crack(cr, i * 2 * M_PI / 12, r * 0.9 * grow, path);
      Paint::SetColour(cr, Rgb::Hex("#ffb040"));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
    return;
  }
  // Runs 0 to 1 over frames 4 to 9, which ties this to a ten-frame clip.
  const double p = (frame - 4) / 5.0;
  GroundGlow(cr, r, Rgb::Hex("#ff6a1a").WithAlpha(0.7 * (1 - p * 0.7)));
  for (int i = 0; i < 9; ++i) {
    const double a = rng.Range(0, 2 * M_PI), d = std::sqrt(rng.Next()) * r * 0.85;
    // The sine starts at 0.59, peaks near p 0.19 and reaches 0 at p 0.5. The random draws come
    // before the skip below, so a flame that has died doesn't shift the later ones.
    const double h = ppu * rng.Range(1.8, 3.2) * std::sin(std::min(1.0, p * 1.6 + 0.2) * M_PI);
    if (h <= 2) continue;
    cairo_save(cr);
    cairo_translate(cr, std::cos(a) * d, std::sin(a) * d * kDepthScale - h * 0.4);
    Flame(cr, ppu * 1.1, h);
    cairo_restore(cr);
  }
  for (int i = 0; i < 10; ++i) {
    const double a = rng.Range(0, 2 * M_PI), speed = rng.Range(0.6, 1.0);
    const double x = std::cos(a) * r * p * speed, y = std::sin(a) * r * p * speed * kDepthScale;
    // 4p(1 - p) is a parabola, 0 at launch and landing and 1 halfway, so a rock at speed 1 rises
    // 90 px at 30 ppu.
    const double lift = ppu * 3 * speed * p * (1 - p) * 4;
    Paint::Ellipse(cr, x, y - lift, 5, 4);
    Paint::FillShaded(cr, Rgb::Hex("#3a2a26"), x - 5, y - lift - 5, x + 5, y - lift + 5, 1.5);
  }
  (void)t;
}

}  // namespace

void GenerateSkillEffects(AssetSink& sink) {
  // The bolt is 10.5 * 40 = 420 px tall, which fits above the foot at 430.
  AddSheet(sink, {"thunder-storm", 192, 500, 96, 430, 40, 8, 16, false, true}, ThunderStrike);
  AddSheet(sink, {"hell-flame", 360, 400, 180, 240, 40, 8, 12, true, true}, HellFlame);
  AddSheet(sink, {"earth-quake", 480, 360, 240, 180, 24, 10, 12, false, false}, EarthQuake);
  AddSheet(sink, {"attack-power-up", 112, 160, 56, 120, 48, 8, 12, true, true},
           [](cairo_t* cr, double ppu, double t, int) { Aura(cr, ppu, t, Rgb::Hex("#ff6a3a"), 9, true); });
  AddSheet(sink, {"fast-move", 112, 160, 56, 120, 48, 8, 12, true, true}, FastMove);
  AddSheet(sink, {"fast-work", 288, 256, 144, 200, 32, 8, 12, true, true}, FastWork);
  AddSheet(sink, {"war-cry", 340, 350, 170, 215, 26, 8, 12, false, true}, WarCry);
  AddSheet(sink, {"bloodlust", 160, 200, 80, 150, 48, 8, 12, false, false}, Bloodlust);
  AddSheet(sink, {"moonfall", 160, 340, 80, 290, 40, 8, 14, false, true}, Moonfall);
  AddSheet(sink, {"eruption", 330, 300, 165, 200, 30, 10, 12, false, false}, Eruption);
}

}  // namespace World
