/*
 * Paints the main menu's backdrop, the campaign map's four terrain sections, and the level nodes,
 * marks and road pieces, each on its own canvas that goes to Save as a PNG. Pictures are built
 * back to front, so the order of drawing calls decides what hides what. Scattered details take
 * their place and size from Hash, a pure function of an item number and a salt, so skipping one
 * item moves no other. Tree serves both the backdrop and the map, Ridge and Castle only the
 * backdrop, and a Terrain row steers one map section.
 */
#include "ui/MenuArt.h"

#include <cmath>
#include <string>

#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;
using namespace UiPaint;

// A small deterministic noise for scattering details (the same art every build).
double Hash(int i, int salt) {
  // Unsigned arithmetic wraps on overflow by definition, which the mixing relies on; signed
  // multiplication here would be undefined.
  unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // The low 16 bits give 0 to 1 with both ends possible, so a product such as Hash * W can equal W
  // itself.
  return (h & 0xFFFF) / 65535.0;
}

// A ridge of hills across the picture: its crest at `base` rising by up to `height`.
void Ridge(cairo_t* cr, double width, double bottom, double base, double height, double waves, double phase, Rgb top,
           Rgb low) {
  cairo_move_to(cr, 0, bottom);
  // Both widths must suit the step of 8: 1280 divides evenly, so the last sample lands on the
  // right edge. Another width would end short and slope down to the bottom corner.
  for (double x = 0; x <= width; x += 8) {
    const double t = x / width;
    // The sines swing the factor between 0.10 and 1.0, so the crest stays between base - height
    // and base - 0.1 * height. With base 420 and height 150 that is y 270 to 405, and the gradient
    // below starts at the highest point it can reach.
    const double y = base - height * (0.55 + 0.3 * std::sin(t * waves + phase) + 0.15 * std::sin(t * waves * 2.7 + 1));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, width, bottom);
  cairo_close_path(cr);
  VerticalGradient(cr, base - height, bottom, {top, low});
  cairo_fill(cr);
}

// Stands a tree with its foot at (x, y) and its top 44 * s above. The crown comes after the trunk
// and reaches down to 8 * s, hiding the top 2 * s of the 10 * s trunk so no gap shows.
void Tree(cairo_t* cr, double x, double y, double s, Rgb leaf) {
  Paint::ContactShadow(cr, x, y, 12 * s, 4 * s, 0.3);
  cairo_rectangle(cr, x - 2.5 * s, y - 10 * s, 5 * s, 10 * s);
  Paint::FillOutlined(cr, Rgb::Hex("#5B3A22"), 1.2);
  cairo_move_to(cr, x, y - 44 * s);
  cairo_line_to(cr, x + 14 * s, y - 8 * s);
  cairo_line_to(cr, x - 14 * s, y - 8 * s);
  cairo_close_path(cr);
  Paint::FillShaded(cr, leaf, x - 14 * s, y - 44 * s, x + 14 * s, y - 8 * s, 1.8);
}

// The castle on the hill behind the main menu.
void Castle(cairo_t* cr, double cx, double ground) {
  const Rgb stone = Rgb::Hex("#8C93A3");
  // Builds one tower centred on x and standing on `ground`, where h counts the wall alone;
  // battlements add 10 and the roof another 0.9 * w.
  const auto tower = [&](double x, double w, double h) {
    cairo_rectangle(cr, x - w / 2, ground - h, w, h);
    Paint::FillShaded(cr, stone, x - w / 2, ground - h, x + w / 2, ground, 2.5);
    for (int i = 0; i < 3; ++i) {
      // Three merlons of w / 5 at a pitch of w / 2.5 fill the width exactly: for w = 56 they start
      // at 0, 22.4 and 44.8, and the last ends at 56.
      cairo_rectangle(cr, x - w / 2 + i * w / 2.5, ground - h - 10, w / 5, 10);
      Paint::FillOutlined(cr, stone.Darker(0.1), 2);
    }
    cairo_move_to(cr, x - w / 2 - 6, ground - h - 10);
    cairo_line_to(cr, x, ground - h - 10 - w * 0.9);
    cairo_line_to(cr, x + w / 2 + 6, ground - h - 10);
    cairo_close_path(cr);
    Paint::FillShaded(cr, Rgb::Hex("#2F5FB8"), x - w / 2, ground - h - w, x + w / 2, ground - h, 2.5);
    cairo_rectangle(cr, x - 4, ground - h * 0.6, 8, 14);
    Paint::FillOutlined(cr, Rgb::Hex("#FFD66B"), 1.5);
  };
  cairo_rectangle(cr, cx - 150, ground - 90, 300, 90);
  Paint::FillShaded(cr, stone.Darker(0.08), cx - 150, ground - 90, cx + 150, ground, 2.5);
  for (int i = 0; i < 10; ++i) {
    // Ten merlons at a pitch of 31 end at 9 * 31 + 16 = 295, just inside the 300 wide wall.
    cairo_rectangle(cr, cx - 150 + i * 31, ground - 102, 16, 12);
    Paint::FillOutlined(cr, stone.Darker(0.12), 2);
  }
  // The towers follow the wall so they cover its ends and middle, and the gate follows the central
  // tower so it shows at that tower's foot.
  tower(cx - 150, 56, 150);
  tower(cx + 150, 56, 150);
  tower(cx, 74, 210);
  cairo_move_to(cr, cx - 26, ground);
  // Cairo raises the end angle past the start, so this runs from pi to 2 pi. With y down that is
  // the upper half, an arch peaking at ground - 66.
  cairo_arc(cr, cx, ground - 40, 26, M_PI, 0);
  cairo_line_to(cr, cx + 26, ground);
  cairo_close_path(cr);
  Paint::FillOutlined(cr, Rgb::Hex("#3A2617"), 2.5);
  // Banners on the towers.
  for (const double x : {cx - 150.0, cx, cx + 150.0}) {
    // Repeats the sizes from the tower calls to find each roof's tip, so both must change
    // together. The middle one is 210 + 10 + 74 * 0.9 = 286.6 above the ground, the side ones
    // 210.4.
    const double top = ground - (x == cx ? 210 : 150) - 10 - (x == cx ? 74 : 56) * 0.9;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, top - 34);
    Paint::SetColour(cr, Rgb::Hex("#3A2617"));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x, top - 34);
    cairo_line_to(cr, x + 30, top - 28);
    cairo_line_to(cr, x, top - 20);
    cairo_close_path(cr);
    Paint::FillOutlined(cr, Rgb::Hex("#D83A3A"), 1.5);
  }
}

void Backdrop(const GenContext& c) {
  constexpr int W = 1280, H = 720;
  Paint::Canvas k(W, H);
  cairo_t* cr = k.cr;
  cairo_rectangle(cr, 0, 0, W, H);
  // The sky's colours end at y 432, below the first ridge's lowest possible crest at 405, so that
  // ridge hides the end of the gradient.
  VerticalGradient(cr, 0, H * 0.6, {Rgb::Hex("#2B4C8C"), Rgb::Hex("#5F8FD0"), Rgb::Hex("#F2C98A")});
  cairo_fill(cr);
  Paint::Glow(cr, W * 0.5, H * 0.42, 360, Rgb::Hex("#FFE7AE").WithAlpha(0.55));
  for (int i = 0; i < 7; ++i) {  // soft clouds
    const double x = Hash(i, 1) * W, y = 60 + Hash(i, 2) * 170, s = 0.6 + Hash(i, 3) * 0.8;
    for (int j = 0; j < 4; ++j) {
      // Each puff is filled separately, so the faint white builds up where neighbours overlap: two
      // layers of 0.16 cover about 0.29.
      Paint::Ellipse(cr, x + (j - 1.5) * 34 * s, y - (j % 2) * 12 * s, 46 * s, 20 * s);
      Paint::SetColour(cr, Rgb{1, 1, 1, 0.16});
      cairo_fill(cr);
    }
  }
  Ridge(cr, W, H, 420, 150, 5, 0.4, Rgb::Hex("#6A7FB0"), Rgb::Hex("#8EA3C4"));
  Ridge(cr, W, H, 500, 120, 7, 2.1, Rgb::Hex("#4E7A56"), Rgb::Hex("#3C6446"));
  // The ridge just drawn has its crest near y 472 at mid-width, which is why the castle stands at
  // 470. Changing that ridge's base, height, waves or phase moves the hill from under it.
  Castle(cr, W * 0.5, 470);
  Ridge(cr, W, H, 600, 90, 4, 4.0, Rgb::Hex("#5E9A48"), Rgb::Hex("#3B6E30"));
  for (int i = 0; i < 26; ++i) {
    const double x = Hash(i, 7) * W;
    // Leaves x from 380 to 900 free, so fewer than 26 trees may appear. The castle's outer roofs
    // reach 184 from the centre.
    if (std::abs(x - W * 0.5) < 260) continue;  // keep the castle's hill clear
    Tree(cr, x, 560 + Hash(i, 8) * 60, 0.9 + Hash(i, 9) * 0.6, Rgb::Hex("#2F6B3A"));
  }
  Ridge(cr, W, H, 700, 60, 3, 1.3, Rgb::Hex("#4C8A3A"), Rgb::Hex("#2D5722"));
  // A vignette so the panels read over the picture.
  cairo_pattern_t* v = cairo_pattern_create_radial(W / 2.0, H / 2.0, H * 0.35, W / 2.0, H / 2.0, W * 0.75);
  // Clear out to radius 252, then darkening towards 960. The corners lie about 734 away, so they
  // get an alpha near 0.37 rather than the full 0.55.
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(v, 1, 0.02, 0.03, 0.08, 0.55);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  // The context holds its own reference to the pattern, so this gives up just the one from
  // creation.
  cairo_pattern_destroy(v);
  Save(c, "art/menu/backdrop.png", k);
}

// One section of the campaign map: a terrain of its own under ten levels.
struct Terrain {
  // Becomes part of the saved file's name, so renaming a terrain renames its picture.
  const char* name;
  // `ground` colours the top and bottom edges, `groundDark` the middle, and `detail` the speckle.
  Rgb ground, groundDark, detail;
  int kind;  // 0 meadow, 1 forest, 2 canyon, 3 snow
};

void MapSection(const GenContext& c, const Terrain& t, int index) {
  constexpr int W = 640, H = 520;  // drawn at twice this size on the map
  Paint::Canvas k(W, H);
  cairo_t* cr = k.cr;
  cairo_rectangle(cr, 0, 0, W, H);
  VerticalGradient(cr, 0, H, {t.ground, t.groundDark, t.ground});
  cairo_fill(cr);
  for (int i = 0; i < 220; ++i) {  // speckle of grass, stones or snow
    // Adding index to the salt gives each section its own layout; the sizes below use fixed salts
    // and repeat from section to section.
    const double x = Hash(i, 11 + index) * W, y = Hash(i, 13 + index) * H;
    Paint::Ellipse(cr, x, y, 2 + Hash(i, 17) * 5, 1 + Hash(i, 19) * 2.5);
    Paint::SetColour(cr, t.detail.WithAlpha(0.35));
    cairo_fill(cr);
  }
  for (int i = 0; i < 34; ++i) {  // the terrain's features, kept to the edges where the road runs less
    // Puts a feature within 120 of the left or right edge, so x is 0 to 120 or 520 to 640.
    const double side = Hash(i, 23 + index) < 0.5 ? Hash(i, 29) * 120 : W - Hash(i, 29) * 120;
    // Every third feature ignores that side and may land anywhere across: 12 of the 34.
    const double x = i % 3 == 0 ? Hash(i, 31 + index) * W : side, y = Hash(i, 37 + index) * H;
    const double s = 0.5 + Hash(i, 41) * 0.5;
    switch (t.kind) {
      case 0:
      case 1:
        Tree(cr, x, y, s * (t.kind == 1 ? 1.2 : 0.8), t.kind == 1 ? Rgb::Hex("#1F5230") : Rgb::Hex("#3C7D3A"));
        break;
      case 2:
        cairo_move_to(cr, x - 26 * s, y);
        cairo_line_to(cr, x - 10 * s, y - 30 * s);
        cairo_line_to(cr, x + 14 * s, y - 24 * s);
        cairo_line_to(cr, x + 28 * s, y);
        cairo_close_path(cr);
        Paint::FillShaded(cr, Rgb::Hex("#B07A44"), x - 28 * s, y - 30 * s, x + 28 * s, y, 2);
        break;
      // Takes kind 3 and any value without a case of its own.
      default:
        cairo_move_to(cr, x - 22 * s, y);
        cairo_line_to(cr, x, y - 40 * s);
        cairo_line_to(cr, x + 22 * s, y);
        cairo_close_path(cr);
        Paint::FillShaded(cr, Rgb::Hex("#9FB4C8"), x - 22 * s, y - 40 * s, x + 22 * s, y, 2);
        // The snow cap shares the peak's tip. At 26 * s up the mountain is 7.7 * s wide on each
        // side, so 8 * s lets the cap just cover its edges.
        cairo_move_to(cr, x - 8 * s, y - 26 * s);
        cairo_line_to(cr, x, y - 40 * s);
        cairo_line_to(cr, x + 8 * s, y - 26 * s);
        cairo_close_path(cr);
        Paint::FillOutlined(cr, Rgb::Hex("#F4F8FF"), 1);
        break;
    }
  }
  Save(c, std::string("art/menu/map-") + t.name + ".png", k);
}

// A level node: a round medallion; the chosen one gold, an open one blue, a locked one stone.
void Node(const GenContext& c, const char* name, Rgb inner, Rgb outer, Rgb rimLight, Rgb rimDark) {
  Paint::Canvas k(96, 96);
  Paint::ContactShadow(k.cr, 48, 84, 34, 9, 0.45);
  Medallion(k.cr, 48, 46, 40, inner, outer, rimLight, rimDark);
  Gloss(k.cr, 18, 10, 60, 40, 20, 0.22);
  Save(c, std::string("art/menu/") + name + ".png", k);
}

void NodeArt(const GenContext& c) {
  Node(c, "node-open", Rgb::Hex("#6FB7FF"), Rgb::Hex("#1F4E9E"), kGoldLight, kGoldDark);
  Node(c, "node-chosen", Rgb::Hex("#FFE58A"), Rgb::Hex("#D4862A"), Rgb::Hex("#FFFFFF"), kGoldDark);
  Node(c, "node-locked", Rgb::Hex("#8A8F99"), Rgb::Hex("#4A4F59"), Rgb::Hex("#B8BCC4"), Rgb::Hex("#3A3E46"));
  {  // The ring of light behind the chosen node.
    Paint::Canvas k(160, 160);
    Paint::Glow(k.cr, 80, 80, 78, Rgb::Hex("#FFE58A").WithAlpha(0.9));
    cairo_arc(k.cr, 80, 80, 56, 0, 2 * M_PI);
    Paint::SetColour(k.cr, Rgb::Hex("#FFF4C8").WithAlpha(0.8));
    cairo_set_line_width(k.cr, 4);
    cairo_stroke(k.cr);
    Save(c, "art/menu/node-glow.png", k);
  }
  {  // The aura behind a troop of a high star (tinted per tier).
    Paint::Canvas k(200, 200);
    Paint::Glow(k.cr, 100, 110, 96, Rgb::Hex("#FFFFFF").WithAlpha(0.85));
    Save(c, "art/menu/star-aura.png", k);
  }
  {  // The flag planted over the chosen node.
    Paint::Canvas k(64, 80);
    cairo_move_to(k.cr, 14, 76);
    cairo_line_to(k.cr, 14, 6);
    OutlinedStroke(k.cr, Rgb::Hex("#6B4A2B"), 4);
    cairo_move_to(k.cr, 16, 8);
    cairo_curve_to(k.cr, 30, 2, 42, 16, 58, 10);
    cairo_line_to(k.cr, 58, 38);
    // Retraces the top edge backwards, 28 lower, so the cloth keeps an even height along its wave.
    cairo_curve_to(k.cr, 42, 44, 30, 30, 16, 36);
    cairo_close_path(k.cr);
    Paint::FillShaded(k.cr, Rgb::Hex("#D83A3A"), 16, 2, 58, 44, 2);
    cairo_arc(k.cr, 36, 22, 6, 0, 2 * M_PI);
    Paint::FillOutlined(k.cr, kGold, 1.5);
    Save(c, "art/menu/flag.png", k);
  }
  {  // The boss mark: a horned skull.
    Paint::Canvas k(64, 64);
    // Side mirrors the horn about x = 32. Horns go first because their roots lie about 16 from the
    // skull's centre, inside its radius of 17, and are hidden by it.
    for (const double side : {-1.0, 1.0}) {
      cairo_move_to(k.cr, 32 + side * 14, 22);
      cairo_curve_to(k.cr, 32 + side * 30, 18, 32 + side * 30, 6, 32 + side * 26, 2);
      cairo_curve_to(k.cr, 32 + side * 22, 12, 32 + side * 18, 14, 32 + side * 8, 16);
      cairo_close_path(k.cr);
      Paint::FillOutlined(k.cr, Rgb::Hex("#E8DCC0"), 1.5);
    }
    cairo_arc(k.cr, 32, 30, 17, 0, 2 * M_PI);
    Paint::FillShaded(k.cr, Rgb::Hex("#F2EBDD"), 15, 13, 49, 47, 2);
    cairo_rectangle(k.cr, 24, 42, 16, 12);
    Paint::FillOutlined(k.cr, Rgb::Hex("#F2EBDD"), 1.5);
    for (const double x : {25.0, 39.0}) {
      cairo_arc(k.cr, x, 30, 5, 0, 2 * M_PI);
      Paint::FillOutlined(k.cr, Rgb::Hex("#B0202A"), 1);
    }
    Save(c, "art/menu/boss.png", k);
  }
  // The road between nodes, stretched along its length: packed earth still to walk, and the
  // same road walked, with a gold line down its middle.
  for (const bool walked : {false, true}) {
    Paint::Canvas k(32, 24);
    cairo_rectangle(k.cr, 0, 3, 32, 18);
    VerticalGradient(k.cr, 3, 21, {Rgb::Hex("#6B4A2B"), Rgb::Hex("#B98A55"), Rgb::Hex("#C99C66"), Rgb::Hex("#6B4A2B")});
    cairo_fill(k.cr);
    // Both roads share the earth band, so they line up where they meet; the gold runs from y 9 to
    // 15, centred on the band's middle at 12.
    if (walked) {
      cairo_rectangle(k.cr, 0, 9, 32, 6);
      VerticalGradient(k.cr, 9, 15, {Rgb::Hex("#FFF2B8"), Rgb::Hex("#F0BE4E"), Rgb::Hex("#B07A22")});
      cairo_fill(k.cr);
    }
    Save(c, walked ? "art/menu/road-done.png" : "art/menu/road-ahead.png", k, {4, 0, 4, 0});
  }
}

}  // namespace

void GenerateMenuArt(const GenContext& context) {
  Backdrop(context);
  const Terrain terrains[] = {
      {"meadow", Rgb::Hex("#7DB45A"), Rgb::Hex("#5E9444"), Rgb::Hex("#C8E89A"), 0},
      {"forest", Rgb::Hex("#4E8A4A"), Rgb::Hex("#336B38"), Rgb::Hex("#9CCB7A"), 1},
      {"canyon", Rgb::Hex("#D6A56A"), Rgb::Hex("#B9824A"), Rgb::Hex("#F3D3A0"), 2},
      {"glacier", Rgb::Hex("#DCE8F2"), Rgb::Hex("#B4C8DA"), Rgb::Hex("#FFFFFF"), 3},
  };
  // The row number also shifts the Hash salts, so reordering the table rearranges each terrain's
  // scatter. The 4 must match the number of rows.
  for (int i = 0; i < 4; ++i) MapSection(context, terrains[i], i);
  NodeArt(context);
}
