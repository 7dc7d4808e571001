/*
 * Paints the shop's pack pictures by repeating emblem symbols at different places and scales.
 * GenerateShopArt pairs file names with a symbol, a glow and an index into kPiles, and Pile stamps
 * the symbol at the spots of that layout. Scrolls builds its packs differently, with an orb in the
 * middle and up to four symbols around it. Both move and scale the context for a symbol and
 * restore it before the next.
 */
#include "ui/ShopArt.h"

#include <string>
#include <vector>

#include "ui/Emblems.h"
#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;
using Symbol = void (*)(cairo_t*);

// The spots and centres below are written for a 192-pixel canvas, so changing this alone would
// leave the drawings off centre.
constexpr int kSize = 192;

// The canvas point where the middle of a symbol's 100-unit box lands, and the symbol's scale.
struct Spot {
  double x, y, scale;
};

// Piles grow from one symbol to a heap; the back row is drawn first.
const std::vector<std::vector<Spot>> kPiles = {
    {{96, 100, 1.10}},
    {{70, 108, 0.80}, {122, 108, 0.80}, {96, 80, 0.90}},
    {{56, 118, 0.70}, {136, 118, 0.70}, {96, 118, 0.75}, {74, 82, 0.75}, {118, 82, 0.75}},
    {{44, 126, 0.62}, {148, 126, 0.62}, {96, 130, 0.66}, {70, 100, 0.66}, {122, 100, 0.66}, {96, 70, 0.72}},
    {{40, 132, 0.6},
     {152, 132, 0.6},
     {96, 136, 0.62},
     {64, 106, 0.62},
     {128, 106, 0.62},
     {96, 92, 0.64},
     {76, 66, 0.6},
     {116, 66, 0.6}},
    {{34, 136, 0.56},
     {158, 136, 0.56},
     {96, 140, 0.6},
     {60, 112, 0.6},
     {132, 112, 0.6},
     {96, 104, 0.62},
     {70, 76, 0.58},
     {122, 76, 0.58},
     {96, 50, 0.62}},
};

// `size` is an unchecked index into kPiles, not a number of symbols: 0 to 5 give 1, 3, 5, 6, 8 and
// 9 of them.
void Pile(const GenContext& c, const std::string& address, Symbol symbol, std::size_t size, Rgb glow) {
  Paint::Canvas k(kSize, kSize);
  cairo_t* cr = k.cr;
  Paint::Glow(cr, 96, 104, 86, glow);
  Paint::ContactShadow(cr, 96, 168, 70, 14, 0.3);
  for (const Spot& s : kPiles[size]) {
    cairo_save(cr);
    // Puts the box's middle on the spot: for {70, 108, 0.80} the origin moves to (30, 68), and 50
    // * 0.80 = 40 leads back to (70, 108).
    cairo_translate(cr, s.x - 50 * s.scale, s.y - 50 * s.scale);
    cairo_scale(cr, s.scale, s.scale);
    symbol(cr);
    cairo_restore(cr);
  }
  UiPaint::Save(c, address, k);
}

// A skill pack: an orb on a medallion, ringed by the skills' symbols.
void Scrolls(const GenContext& c, const std::string& address, Rgb inner, Rgb outer, const std::vector<Symbol>& ring) {
  Paint::Canvas k(kSize, kSize);
  cairo_t* cr = k.cr;
  Paint::Glow(cr, 96, 96, 92, inner.WithAlpha(0.6));
  UiPaint::Medallion(cr, 96, 96, 58, inner, outer, UiPaint::kGoldLight, UiPaint::kGoldDark);
  cairo_save(cr);
  cairo_translate(cr, 96 - 42, 96 - 42);
  cairo_scale(cr, 0.84, 0.84);
  Emblem::MagicOrb(cr);
  cairo_restore(cr);
  const double places[][2] = {{22, 22}, {124, 22}, {22, 124}, {124, 124}};
  // There are four corner places, so further symbols are ignored; a ring of three leaves the
  // bottom right corner empty.
  for (std::size_t i = 0; i < ring.size() && i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, places[i][0], places[i][1]);
    cairo_scale(cr, 0.46, 0.46);
    ring[i](cr);
    cairo_restore(cr);
  }
  UiPaint::Save(c, address, k);
}

}  // namespace

void GenerateShopArt(const GenContext& context) {
  const Rgb gemGlow = Rgb::Hex("#7FD8FF");
  const char* gems[] = {"small", "bag", "big-bag", "treasure", "big-treasure", "mountain"};
  for (std::size_t i = 0; i < 6; ++i)
    Pile(context, std::string("art/shop/gems-") + gems[i] + ".png", Emblem::Gem, i, gemGlow.WithAlpha(0.55));
  const char* coins[] = {"pouch", "sack", "chest", "vault"};
  // Starting at layout 1, even the smallest coin pack shows a heap: 3, 5, 6 and 8 coins.
  for (std::size_t i = 0; i < 4; ++i)
    Pile(context, std::string("art/shop/coins-") + coins[i] + ".png", Emblem::Coin, i + 1, Rgb{1.0, 0.84, 0.4, 0.55});
  const char* energy[] = {"flask", "jug", "barrel"};
  // Taking every second layout (0, 2, 4) spreads three packs over 1, 5 and 8 bolts; a fourth name
  // would index past the last layout.
  for (std::size_t i = 0; i < 3; ++i)
    Pile(context, std::string("art/shop/energy-") + energy[i] + ".png", Emblem::Bolt, i * 2, Rgb{0.55, 1.0, 0.5, 0.5});
  Scrolls(context, "art/shop/scrolls-support.png", Rgb::Hex("#6FD17A"), Rgb::Hex("#1F5A2C"),
          {Emblem::Drum, Emblem::Boot, Emblem::Pickaxe});
  Scrolls(context, "art/shop/scrolls-battle.png", Rgb::Hex("#F08A4B"), Rgb::Hex("#6A2412"),
          {Emblem::StormCloud, Emblem::Flame, Emblem::Quake, Emblem::Drum});
  Scrolls(context, "art/shop/scrolls-grand.png", Rgb::Hex("#C58BFF"), Rgb::Hex("#3A1A66"),
          {Emblem::StormCloud, Emblem::Flame, Emblem::Boot, Emblem::Pickaxe});
}
