/*
 * Draws each projectile in world units and stores it as a picture under art/projectiles. AddFlying
 * makes the canvas, moves the origin to its middle and scales it, so the shape functions work in
 * units with +x forward and y downward. Where there is a trail or glow it is painted first, and
 * the body then covers its start. GenerateProjectiles supplies the canvas sizes and most colours;
 * whatever reaches past half the canvas from the origin is cut off.
 */
#include "world/Projectiles.h"

#include <cmath>
#include <functional>
#include <string>

#include "Paint.h"

namespace World {
namespace {

using Paint::Rgb;

// A canvas w by h units, its origin at the centre and one unit = one world unit.
void AddFlying(AssetSink& sink, const std::string& key, double w, double h, bool additive,
               const std::function<void(cairo_t*)>& draw) {
  const double ppu = kProjectilePixelsPerUnit;
  // Rounds up to whole pixels: the arrow's 2.4 by 0.4 units are 115.2 by 19.2 px, so the canvas is
  // 116 by 20. The centre below comes from the rounded size, 58 and 10, to match the origin used
  // for drawing.
  Paint::Canvas canvas(static_cast<int>(std::ceil(w * ppu)), static_cast<int>(std::ceil(h * ppu)));
  cairo_translate(canvas.cr, canvas.width / 2.0, canvas.height / 2.0);
  cairo_scale(canvas.cr, ppu, ppu);
  draw(canvas.cr);
  nlohmann::json fields{{"pixelsPerUnit", ppu}, {"centre", {canvas.width / 2.0, canvas.height / 2.0}}};
  if (additive) fields["blend"] = "add";
  sink.AddPicture("art/projectiles/" + key + ".png", canvas.surface, std::move(fields));
}

// A streak fading out behind the tail at x, `length` long.
void Trail(cairo_t* cr, double x, double length, double width, Rgb colour) {
  // A triangle: full width at x, narrowing to a point at x - length, while the gradient takes the
  // colour to alpha 0 over the same stretch.
  cairo_move_to(cr, x, -width / 2);
  cairo_line_to(cr, x - length, 0);
  cairo_line_to(cr, x, width / 2);
  cairo_close_path(cr);
  Paint::SetGradient(cr, x, 0, x - length, 0, colour, colour.WithAlpha(0));
  cairo_fill(cr);
}

struct ArrowLook {
  double length, thickness;
  Rgb shaft, head, fletching, trail;
};

// Builds the arrow about its middle, so a length of 1.1 runs from -0.55 to 0.55. Vanes and head
// widen with thickness, but their extent along the shaft is fixed.
void Arrow(cairo_t* cr, const ArrowLook& look) {
  const double tail = -look.length / 2, tip = look.length / 2, t = look.thickness;
  Trail(cr, tail + 0.1, 0.9, t * 3.5, look.trail);
  cairo_set_line_width(cr, t);
  cairo_move_to(cr, tail, 0);
  cairo_line_to(cr, tip - 0.15, 0);
  Paint::SetColour(cr, look.shaft.Darker(0.5));
  // A wide dark stroke under a narrower one leaves an outline: at thickness 0.055, 0.105 against
  // 0.0385.
  cairo_set_line_width(cr, t + 0.05);
  cairo_stroke(cr);
  cairo_move_to(cr, tail, 0);
  cairo_line_to(cr, tip - 0.15, 0);
  Paint::SetColour(cr, look.shaft);
  cairo_set_line_width(cr, t * 0.7);
  cairo_stroke(cr);
  // Fletching: two vanes, upper lit.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, tail + 0.02, 0);
    cairo_line_to(cr, tail - 0.06, side * t * 2.4);
    cairo_line_to(cr, tail + 0.26, side * t * 2.0);
    cairo_line_to(cr, tail + 0.3, 0);
    cairo_close_path(cr);
    Paint::FillOutlined(cr, side < 0 ? look.fletching.Lighter(0.2) : look.fletching.Darker(0.1), 0.04);
  }
  cairo_move_to(cr, tip, 0);
  cairo_line_to(cr, tip - 0.24, -t * 1.9);
  // The notch at tip - 0.18 lies behind the shaft's end at tip - 0.15, so head and shaft overlap
  // with no gap.
  cairo_line_to(cr, tip - 0.18, 0);
  cairo_line_to(cr, tip - 0.24, t * 1.9);
  cairo_close_path(cr);
  Paint::FillShaded(cr, look.head, tip - 0.24, -t * 2, tip, t * 2, 0.04);
}

void Axe(cairo_t* cr) {
  const Rgb wood = Rgb::Hex("#7a4e2c"), steel = Rgb::Hex("#a9b0b8");
  cairo_move_to(cr, -0.4, 0);
  cairo_line_to(cr, 0.3, 0);
  Paint::SetColour(cr, wood.Darker(0.5));
  cairo_set_line_width(cr, 0.12);
  cairo_stroke(cr);
  cairo_move_to(cr, -0.4, 0);
  cairo_line_to(cr, 0.3, 0);
  Paint::SetColour(cr, wood);
  cairo_set_line_width(cr, 0.07);
  cairo_stroke(cr);
  // A bearded blade at the head, its edge to the front.
  cairo_move_to(cr, 0.12, -0.06);
  cairo_curve_to(cr, 0.2, -0.2, 0.32, -0.3, 0.46, -0.32);
  cairo_curve_to(cr, 0.5, -0.1, 0.5, 0.12, 0.44, 0.26);
  cairo_curve_to(cr, 0.34, 0.2, 0.24, 0.12, 0.14, 0.07);
  cairo_close_path(cr);
  Paint::FillShaded(cr, steel, 0.1, -0.32, 0.5, 0.26, 0.045);
  // Follows the front curve a little inside it, as a bright cutting edge.
  cairo_move_to(cr, 0.455, -0.28);
  cairo_curve_to(cr, 0.49, -0.08, 0.49, 0.1, 0.43, 0.22);
  Paint::SetColour(cr, Rgb::Hex("#eef3f7"));
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
  cairo_rectangle(cr, -0.42, -0.05, 0.12, 0.1);
  Paint::FillOutlined(cr, Rgb::Hex("#5a3a22"), 0.03);
}

void Boulder(cairo_t* cr) {
  Trail(cr, -0.1, 0.7, 0.5, Rgb::Hex("#d8c8a8").WithAlpha(0.35));
  const Rgb rock = Rgb::Hex("#8c8478");
  const double pts[][2] = {{-0.34, -0.08}, {-0.22, -0.3}, {0.06, -0.36}, {0.3, -0.22},
                           {0.36, 0.04},   {0.24, 0.3},   {-0.06, 0.36}, {-0.3, 0.22}};
  // With an empty path cairo treats the first line_to as a move_to; Trail's fill has just cleared
  // it.
  for (auto& p : pts) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  Paint::FillShaded(cr, rock, -0.36, -0.36, 0.36, 0.36, 0.05);
  cairo_move_to(cr, -0.1, -0.2);
  cairo_line_to(cr, 0.02, -0.05);
  cairo_line_to(cr, -0.05, 0.12);
  cairo_move_to(cr, 0.12, 0.1);
  cairo_line_to(cr, 0.22, 0.2);
  Paint::SetColour(cr, rock.Darker(0.5));
  cairo_set_line_width(cr, 0.03);
  cairo_stroke(cr);
}

// A glowing head with a jagged or smooth tail, for the additive ones.
void Glowing(cairo_t* cr, Rgb core, Rgb glow, double radius, double tail, bool crackle) {
  Trail(cr, 0, tail, radius * 1.6, glow.WithAlpha(0.7));
  Paint::Glow(cr, 0, 0, radius * 2.2, glow.WithAlpha(0.8));
  Paint::Glow(cr, 0, 0, radius, core);
  if (!crackle) return;
  double a = 0.4;
  // Four arms about a quarter turn apart. Each takes four steps of 0.55 radius, ending at 2.2
  // radius, the edge of the halo, and the alternating wobble bends it into a zigzag.
  for (int arc = 0; arc < 4; ++arc, a += 1.57) {
    cairo_move_to(cr, 0, 0);
    double r = 0;
    for (int step = 0; step < 4; ++step) {
      r += radius * 0.55;
      const double wobble = (step % 2 ? 0.45 : -0.35);
      cairo_line_to(cr, std::cos(a + wobble) * r, std::sin(a + wobble) * r);
    }
  }
  Paint::SetColour(cr, core);
  cairo_set_line_width(cr, 0.035);
  cairo_stroke(cr);
}

}  // namespace

void GenerateProjectiles(AssetSink& sink) {
  const Rgb white = Rgb::Hex("#ffffff");
  AddFlying(sink, "arrow", 2.4, 0.4, false, [&](cairo_t* cr) {
    Arrow(cr, {1.1, 0.055, Rgb::Hex("#b98a55"), Rgb::Hex("#b8c2cc"), Rgb::Hex("#2f5fb8"), white.WithAlpha(0.45)});
  });
  AddFlying(sink, "elf-arrow", 2.6, 0.4, false, [&](cairo_t* cr) {
    Arrow(cr, {1.2, 0.045, Rgb::Hex("#3c8a72"), Rgb::Hex("#dfe8ee"), Rgb::Hex("#37b37e"),
               Rgb::Hex("#a8f0c8").WithAlpha(0.5)});
  });
  AddFlying(sink, "bolt", 2.0, 0.4, false, [&](cairo_t* cr) {
    Arrow(cr, {0.8, 0.075, Rgb::Hex("#5d3b25"), Rgb::Hex("#7d848c"), Rgb::Hex("#a8262a"), white.WithAlpha(0.45)});
  });
  // The halo reaches 0.12 * 2.2 = 0.264, inside the 0.3 half height, and the arrow is drawn over
  // it.
  AddFlying(sink, "moon-arrow", 3.0, 0.6, true, [&](cairo_t* cr) {
    Glowing(cr, Rgb::Hex("#f4f8ff"), Rgb::Hex("#8fb8ff"), 0.12, 1.4, false);
    Arrow(cr, {1.2, 0.05, Rgb::Hex("#dfe9ff"), white, Rgb::Hex("#b8d0ff"), Rgb::Hex("#9fc4ff").WithAlpha(0.7)});
  });
  AddFlying(sink, "axe", 1.1, 0.8, false, Axe);
  AddFlying(sink, "boulder", 1.6, 0.8, false, Boulder);
  AddFlying(sink, "spark", 1.8, 0.8, true,
            [&](cairo_t* cr) { Glowing(cr, Rgb::Hex("#f2ffff"), Rgb::Hex("#37d7ff"), 0.16, 0.85, true); });
}

}  // namespace World
