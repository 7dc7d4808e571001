/*
 * Draws the panels, buttons, tabs, bars and switches of the interface and stores them as pictures.
 * Panels, Buttons and Bars open a fresh canvas for each picture, paint it from back to front and
 * finish with Save, so no drawing state passes from one picture to the next. The border given to
 * Save runs left, bottom, right, top, and its sides have to reach past round corners and studs,
 * because what lies between them is stretched.
 */
#include "ui/UiFrames.h"

#include <string>

#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;
using namespace UiPaint;

// The name becomes part of the picture's address, so changing it renames the output. Face,
// underside and outline are all derived from the two colours.
struct ButtonColour {
  const char* name;
  Rgb light, dark;
};

const ButtonColour kButtons[] = {
    {"gold", Rgb::Hex("#FFD66B"), Rgb::Hex("#C7841F")}, {"green", Rgb::Hex("#7EDB5E"), Rgb::Hex("#2E8A2C")},
    {"blue", Rgb::Hex("#67B6FF"), Rgb::Hex("#2458B5")}, {"red", Rgb::Hex("#FF7B66"), Rgb::Hex("#B02626")},
    {"grey", Rgb::Hex("#B3B8C0"), Rgb::Hex("#5C626B")},
};

void Panels(const GenContext& c) {
  {  // The main panel: slate, gold rim.
    Paint::Canvas k(128, 128);
    Plate(k.cr, 4, 4, 120, 120, 22, kSlateTop, kSlateBottom, kGoldLight, kGoldDark, 6);
    // The plate's corner ends at 4 + 22 = 26 px, so a border of 30 keeps its curve wholly in the
    // unstretched part.
    Save(c, "art/ui/panel.png", k, {30, 30, 30, 30});
  }
  {  // An inset plate for lists and text inside a panel.
    Paint::Canvas k(64, 64);
    Plate(k.cr, 1, 1, 62, 62, 12, Rgb::Hex("#161B23"), Rgb::Hex("#222A35"), kBronze.Lighter(0.2), kBronze.Darker(0.5),
          2.5);
    Save(c, "art/ui/panel-inner.png", k, {16, 16, 16, 16});
  }
  {  // A card frame: a bronze-gold rim with corner studs round a dark window.
    Paint::Canvas k(96, 96);
    Plate(k.cr, 2, 2, 92, 92, 14, Rgb::Hex("#2D3747"), Rgb::Hex("#1A2029"), kGoldLight, kGoldDark, 7);
    // A stud centred at 12 with radius 4 ends at 16 px, well inside the border of 24, so it stays
    // round when the frame is stretched.
    for (const auto& [x, y] : {std::pair{12.0, 12.0}, {84.0, 12.0}, {12.0, 84.0}, {84.0, 84.0}}) {
      cairo_arc(k.cr, x, y, 4, 0, 2 * M_PI);
      Paint::FillShaded(k.cr, kGold, x - 4, y - 4, x + 4, y + 4, 1.2);
    }
    Save(c, "art/ui/frame-card.png", k, {24, 24, 24, 24});
  }
  {  // An empty slot: sunk into the panel.
    Paint::Canvas k(80, 80);
    Plate(k.cr, 2, 2, 76, 76, 14, Rgb::Hex("#0E1218"), Rgb::Hex("#1E2530"), kBronze.Darker(0.1), kBronze.Darker(0.6),
          3.5);
    Save(c, "art/ui/frame-slot.png", k, {20, 20, 20, 20});
  }
  {  // A title ribbon: crimson cloth with folded tails, gold edges.
    Paint::Canvas k(256, 72);
    cairo_t* cr = k.cr;
    // The right tail is the left one mirrored, x becoming 256 - x: the tip at 2 lands on 254. Both
    // must come before the cloth, which starts at x 28 and hides their inner ends.
    for (const double side : {0.0, 1.0}) {  // the tails, behind
      cairo_save(cr);
      if (side > 0) {
        cairo_translate(cr, 256, 0);
        cairo_scale(cr, -1, 1);
      }
      cairo_move_to(cr, 2, 22);
      cairo_line_to(cr, 40, 22);
      cairo_line_to(cr, 40, 64);
      cairo_line_to(cr, 2, 64);
      cairo_line_to(cr, 14, 43);
      cairo_close_path(cr);
      Paint::FillOutlined(cr, Rgb::Hex("#8E1F22"), 2.5);
      // The fold starts at y 56, 2 px above the cloth's lower edge at 58, so the cloth painted
      // later covers the joint.
      cairo_move_to(cr, 30, 56);
      cairo_line_to(cr, 44, 64);
      cairo_line_to(cr, 44, 56);
      cairo_close_path(cr);
      Paint::FillOutlined(cr, Rgb::Hex("#5A1215"), 1.5);
      cairo_restore(cr);
    }
    Paint::RoundedRect(cr, 28, 6, 200, 52, 6);
    VerticalGradient(cr, 6, 58, {Rgb::Hex("#E8484A"), Rgb::Hex("#B42A2D"), Rgb::Hex("#8E1F22")});
    cairo_fill_preserve(cr);
    Paint::SetColour(cr, Rgb::Hex("#4A0E10"));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (const double y : {11.0, 53.0}) {
      cairo_move_to(cr, 32, y);
      cairo_line_to(cr, 224, y);
      Paint::SetColour(cr, kGold);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
    Gloss(cr, 30, 8, 196, 48, 6, 0.22);
    // The side borders of 56 reach past the tails and folds, which end at x 44, so only plain
    // cloth is stretched sideways.
    Save(c, "art/ui/ribbon.png", k, {56, 14, 56, 14});
  }
}

void Buttons(const GenContext& c) {
  for (const ButtonColour& b : kButtons) {
    for (const bool pressed : {false, true}) {
      Paint::Canvas k(96, 96);
      cairo_t* cr = k.cr;
      const double lip = pressed ? 2 : 7;  // the dark underside that makes it stand up
      // Pressing moves the face without resizing it. Normal: it starts at 2 and is 92 - 2 - 7 = 83
      // px high, with 7 px of underside showing. Pressed: it starts at 7 and is 92 - 7 - 2 = 83 px
      // high, with 2 px showing. The lower edge stays at 92 in both, so swapping the pictures
      // looks like the button sinking by 5 px.
      const double top = pressed ? 7 : 2;
      Paint::RoundedRect(cr, 2, top, 92, 92 - top, 20);
      Paint::SetColour(cr, b.dark.Darker(0.45));
      cairo_fill(cr);
      Paint::RoundedRect(cr, 2, top, 92, 92 - top - lip, 20);
      VerticalGradient(cr, top, 94 - lip,
                       pressed ? std::vector<Rgb>{b.dark.Mix(b.light, 0.3), b.dark}
                               : std::vector<Rgb>{b.light.Lighter(0.15), b.light, b.dark});
      cairo_fill(cr);
      if (!pressed) Gloss(cr, 8, top + 4, 80, 92 - top - lip - 8, 14, 0.4);
      Paint::RoundedRect(cr, 2, top, 92, 92 - top, 20);
      Paint::SetColour(cr, b.dark.Darker(0.65));
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      const std::string name = std::string("art/ui/button-") + b.name + (pressed ? "-pressed" : "") + ".png";
      // Both states share one border, so it has to suit the lower one: the pressed corner ends at
      // 7 + 20 = 27 px, just inside the top border of 28.
      Save(c, name, k, {28, 30, 28, 28});
      // The normal gold button is stored a second time under the plain address, from the same
      // canvas, so the two cannot drift apart.
      if (std::string(b.name) == "gold" && !pressed) Save(c, "art/ui/button.png", k, {28, 30, 28, 28});
    }
  }
  {  // The close button: a red disc with a white cross.
    Paint::Canvas k(72, 72);
    cairo_t* cr = k.cr;
    Medallion(cr, 36, 36, 33, Rgb::Hex("#FF6A5A"), Rgb::Hex("#A81E1E"), kGoldLight, kGoldDark);
    // The strokes run from (24, 24) to (48, 48) and from (24, 48) to (48, 24). They share one path
    // so that both dark edges are laid before any white; stroked one by one, the second edge would
    // cut across the first bar.
    for (const double s : {1.0, -1.0}) {
      cairo_move_to(cr, 36 - 12, 36 - 12 * s);
      cairo_line_to(cr, 36 + 12, 36 + 12 * s);
    }
    OutlinedStroke(cr, Rgb{1, 1, 1}, 6, 2);
    Save(c, "art/ui/close.png", k);
  }
  for (const bool selected : {false, true}) {  // tabs: rounded at the top, open at the bottom
    Paint::Canvas k(128, 64);
    cairo_t* cr = k.cr;
    const Rgb top = selected ? Rgb::Hex("#4B5B72") : Rgb::Hex("#2A323F");
    // The selected tab ends in the colour the main panel's body begins with, so the two blend.
    const Rgb bottom = selected ? kSlateTop : Rgb::Hex("#1D232D");
    cairo_new_sub_path(cr);
    // The corner runs from (2, 18) to (18, 2). The next arc starts at (110, 2), and cairo joins
    // the two with a straight line, which is the tab's top edge.
    cairo_arc(cr, 18, 18, 16, M_PI, 1.5 * M_PI);
    cairo_arc(cr, 110, 18, 16, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, 126, 64);
    cairo_line_to(cr, 2, 64);
    cairo_close_path(cr);
    VerticalGradient(cr, 2, 64, {top, bottom});
    cairo_fill_preserve(cr);
    Paint::SetColour(cr, selected ? kGold : kBronze.Darker(0.3));
    cairo_set_line_width(cr, selected ? 4 : 2.5);
    cairo_stroke(cr);
    if (selected) Gloss(cr, 6, 5, 116, 40, 12, 0.18);
    // The bottom has square corners and needs only 8 px; the other sides take 24 to clear the
    // round corners, which end at 2 + 16 = 18.
    Save(c, selected ? "art/ui/tab-selected.png" : "art/ui/tab.png", k, {24, 8, 24, 24});
  }
}

// A sunk track with a fill that may sit in it; both slice along their length.
void Bar(const GenContext& c, const std::string& address, int w, int h, Rgb light, Rgb dark, bool gloss) {
  Paint::Canvas k(w, h);
  // For a bar lying flat this makes the ends half circles: at 48 by 28 the radius is 13, half of
  // the 26 px body.
  const double r = h / 2.0 - 1;
  Paint::RoundedRect(k.cr, 1, 1, w - 2, h - 2, r);
  VerticalGradient(k.cr, 1, h - 1, {light.Lighter(0.1), light, dark});
  cairo_fill_preserve(k.cr);
  Paint::SetColour(k.cr, dark.Darker(0.6));
  cairo_set_line_width(k.cr, 2);
  cairo_stroke(k.cr);
  if (gloss) Gloss(k.cr, 4, 3, w - 8, h - 6, r - 2, 0.45);
  // At 48 by 28 each border is 14 px, which leaves 20 columns to stretch and no rows.
  const int b = h / 2;
  Save(c, address, k, {b, b, b, b});
}

void Bars(const GenContext& c) {
  {  // The frame a progress bar's fill sits in.
    Paint::Canvas k(96, 36);
    Plate(k.cr, 1, 1, 94, 34, 16, Rgb::Hex("#0C1016"), Rgb::Hex("#1C232D"), kGoldLight, kGoldDark, 4);
    // The corners end at 1 + 16 = 17 px. In a height of 36 the borders of 17 leave just 2 rows to
    // stretch.
    Save(c, "art/ui/progress-frame.png", k, {18, 17, 18, 17});
  }
  Bar(c, "art/ui/bar.png", 48, 28, Rgb::Hex("#8BE36A"), Rgb::Hex("#2F8F2E"), true);
  Bar(c, "art/ui/progress-fill-green.png", 48, 28, Rgb::Hex("#8BE36A"), Rgb::Hex("#2F8F2E"), true);
  Bar(c, "art/ui/progress-fill-red.png", 48, 28, Rgb::Hex("#FF7A6A"), Rgb::Hex("#A32121"), true);
  Bar(c, "art/ui/progress-fill-gold.png", 48, 28, Rgb::Hex("#FFE07A"), Rgb::Hex("#C07F1A"), true);
  Bar(c, "art/ui/progress-fill-blue.png", 48, 28, Rgb::Hex("#7CC4FF"), Rgb::Hex("#2256B0"), true);
  // Tracks pass the darker colour as the light one, so their gradient brightens downwards, and
  // they skip the gloss; together this makes them look sunk where the fills look raised.
  Bar(c, "art/ui/slider-track.png", 96, 24, Rgb::Hex("#151A22"), Rgb::Hex("#2A3240"), false);
  Bar(c, "art/ui/slider-fill.png", 96, 24, Rgb::Hex("#FFD66B"), Rgb::Hex("#C7841F"), true);
  Bar(c, "art/ui/scrollbar-track.png", 24, 96, Rgb::Hex("#151A22"), Rgb::Hex("#2A3240"), false);
  Bar(c, "art/ui/scrollbar-handle.png", 24, 96, Rgb::Hex("#F2CF7A"), Rgb::Hex("#A8701F"), true);
  {  // The slider's knob: a gold stud with a blue gem.
    Paint::Canvas k(56, 56);
    Paint::ContactShadow(k.cr, 28, 34, 24, 20, 0.35);
    Medallion(k.cr, 28, 27, 24, Rgb::Hex("#8FD0FF"), Rgb::Hex("#1F5DB8"), kGoldLight, kGoldDark);
    Gloss(k.cr, 12, 8, 32, 30, 14, 0.35);
    Save(c, "art/ui/slider-handle.png", k);
  }
  for (const bool on : {false, true}) {  // a switch: a track and a knob at its end
    Paint::Canvas k(128, 64);
    cairo_t* cr = k.cr;
    Paint::RoundedRect(cr, 4, 8, 120, 48, 24);
    VerticalGradient(cr, 8, 56,
                     on ? std::vector<Rgb>{Rgb::Hex("#3F9A35"), Rgb::Hex("#6FD35A")}
                        : std::vector<Rgb>{Rgb::Hex("#1A1F28"), Rgb::Hex("#343C49")});
    cairo_fill_preserve(cr);
    Paint::SetColour(cr, kGoldDark);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The knob sits 32 px from its end, at 32 or 128 - 32 = 96, and its radius of 24 fills the
    // track's height from 8 to 56. The two pictures share size and track, so they can be swapped
    // in place.
    const double x = on ? 96 : 32;
    Paint::ContactShadow(cr, x, 38, 26, 22, 0.4);
    Medallion(cr, x, 32, 24, on ? Rgb::Hex("#FFFFFF") : Rgb::Hex("#C8CDD4"),
              on ? Rgb::Hex("#D9E2EA") : Rgb::Hex("#7D848E"), kGoldLight, kGoldDark);
    Save(c, on ? "art/ui/toggle-on.png" : "art/ui/toggle-off.png", k);
  }
  {  // A checkmark for check boxes.
    Paint::Canvas k(64, 64);
    cairo_move_to(k.cr, 14, 34);
    cairo_line_to(k.cr, 27, 47);
    cairo_line_to(k.cr, 51, 17);
    OutlinedStroke(k.cr, Rgb::Hex("#7EE05E"), 8, 2.5);
    Save(c, "art/ui/checkmark.png", k);
  }
}

}  // namespace

void GenerateUiFrames(const GenContext& context) {
  Panels(context);
  Buttons(context);
  Bars(context);
}
