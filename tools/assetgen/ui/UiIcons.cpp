/*
 * Paints the square icons by setting an emblem on nothing, on a round medallion or on a rounded
 * plate. Emblems are drawn in a space of 100 by 100 units, which Symbol and Backed scale to the
 * room the inset leaves. OnMedallion and OnPlate only supply a backing and leave the rest to
 * Backed. The functions from Troops down to Symbols pair addresses with colours and emblems, and
 * each icon gets its own canvas before it is saved.
 */
#include "ui/UiIcons.h"

#include <functional>
#include <string>

#include "ui/Emblems.h"
#include "ui/UiPaint.h"

namespace {

using Paint::Rgb;
using Draw = std::function<void(cairo_t*)>;

// The medallion's centre of 48 and radius of 46 and the plate's side of 92 are written out for
// this size, so they have to change along with it.
constexpr int kIcon = 96;

// A plain symbol (no plate) over the whole icon, with a soft shadow down and right of it.
void Symbol(const GenContext& c, const std::string& address, const Draw& draw, double inset = 4) {
  Paint::Canvas k(kIcon, kIcon);
  // The default inset leaves 96 - 2 * 4 = 88 px, a scale of 0.88; an inset of 10 gives 0.76.
  const double s = (kIcon - 2 * inset) / 100.0;
  // The group collects the emblem as one image that can be used twice, first as the shadow's mask
  // and then as the picture. Popping it also undoes the move and scale below, since cairo saves
  // its state around a group.
  cairo_push_group(k.cr);
  cairo_translate(k.cr, inset, inset);
  cairo_scale(k.cr, s, s);
  draw(k.cr);
  cairo_pattern_t* shape = cairo_pop_group(k.cr);
  cairo_save(k.cr);
  // The mask moves with the coordinates, so the shadow falls 1.5 px right and 3 px down. The
  // restore has to come before the emblem is painted, or it would be shifted too and cover its own
  // shadow.
  cairo_translate(k.cr, 1.5, 3);
  Paint::SetColour(k.cr, Rgb{0.05, 0.04, 0.03, 0.4});
  cairo_mask(k.cr, shape);
  cairo_restore(k.cr);
  cairo_set_source(k.cr, shape);
  cairo_paint(k.cr);
  // The context holds its own reference to the source, so the one that came from the pop is
  // released here.
  cairo_pattern_destroy(shape);
  UiPaint::Save(c, address, k);
}

// A symbol over a backing, `inset` in from the edges, with a gloss on top.
void Backed(const GenContext& c, const std::string& address, const Draw& backing, double inset, const Draw& draw) {
  Paint::Canvas k(kIcon, kIcon);
  backing(k.cr);
  cairo_save(k.cr);
  cairo_translate(k.cr, inset, inset);
  const double s = (kIcon - 2 * inset) / 100.0;
  cairo_scale(k.cr, s, s);
  draw(k.cr);
  cairo_restore(k.cr);
  // These are canvas pixels, so the emblem's scale must be restored first. An inset of 16 gives a
  // 72 by 72 box at (12, 8); Gloss fills its upper 48 percent, so the sheen ends near y 43.
  UiPaint::Gloss(k.cr, inset - 4, inset * 0.5, kIcon - 2 * inset + 8, kIcon - inset * 1.5, 20, 0.17);
  UiPaint::Save(c, address, k);
}

// A symbol on a round medallion of the given colours.
void OnMedallion(const GenContext& c, const std::string& address, Rgb inner, Rgb outer, Rgb rimLight, Rgb rimDark,
                 const Draw& draw) {
  // An inset of 16 leaves a 64 px square whose corners lie about 45 px from the centre, just
  // within the radius of 46. The lambda refers to this call's arguments, which works because
  // Backed runs it before returning.
  Backed(
      c, address, [&](cairo_t* cr) { UiPaint::Medallion(cr, 48, 48, 46, inner, outer, rimLight, rimDark); }, 16, draw);
}

// A symbol on a rounded square plate (skill icons).
void OnPlate(const GenContext& c, const std::string& address, Rgb top, Rgb bottom, const Draw& draw) {
  Backed(
      c, address,
      [&](cairo_t* cr) {
        // The plate's body begins 2 + 5 = 7 px in and the emblem 14 px in, which leaves 7 px clear
        // of the rim.
        UiPaint::Plate(cr, 2, 2, 92, 92, 18, top, bottom, UiPaint::kGoldLight, UiPaint::kGoldDark, 5);
      },
      14, draw);
}

// The rim of a troop's icon grows richer with its star: bronze, iron, steel, gold, royal gold, glowing.
struct StarLook {
  // The rim pair is used for both the troop's icon and its passive; inner and outer colour the
  // icon alone.
  Rgb rimLight, rimDark, inner, outer;
};

StarLook LookOfStar(int star) {
  switch (star) {
    case 1:
      return {Rgb::Hex("#D9A36A"), Rgb::Hex("#6E4320"), Rgb::Hex("#4A5A72"), Rgb::Hex("#27303E")};
    case 2:
      return {Rgb::Hex("#C9D0D8"), Rgb::Hex("#59616C"), Rgb::Hex("#4A6288"), Rgb::Hex("#27334A")};
    case 3:
      return {Rgb::Hex("#EEF3F8"), Rgb::Hex("#7C8796"), Rgb::Hex("#3E6DB0"), Rgb::Hex("#1E3660")};
    case 4:
      return {Rgb::Hex("#FBE3A0"), Rgb::Hex("#8E5E1E"), Rgb::Hex("#3F6FC2"), Rgb::Hex("#1C3468")};
    case 5:
      return {Rgb::Hex("#FFF1B8"), Rgb::Hex("#B07A1E"), Rgb::Hex("#6A4FC8"), Rgb::Hex("#2A1C66")};
    // Star 6 arrives here, and so does any number outside 1 to 5, which gets the richest look
    // instead of an error.
    default:
      return {Rgb::Hex("#FFFBE0"), Rgb::Hex("#D08A10"), Rgb::Hex("#B04FE0"), Rgb::Hex("#3A1066")};
  }
}

// The spearmen's brace: two spears crossed.
void CrossedSpears(cairo_t* cr) {
  Emblem::Spear(cr);
  cairo_save(cr);
  // Flips the second spear within the emblem's 100 units, x becoming 100 - x. The restore keeps
  // the flip from reaching whatever the caller draws next.
  cairo_translate(cr, 100, 0);
  cairo_scale(cr, -1, 1);
  Emblem::Spear(cr);
  cairo_restore(cr);
}

void Troops(const GenContext& c) {
  // The key goes into the addresses, troop draws the plain symbol and the star icons, and passive
  // is used from the second star on.
  struct Kind {
    const char* key;
    Draw troop;
    Draw passive;
  };
  const Kind kinds[] = {{"sword", Emblem::Sword, Emblem::Shield},
                        {"ranger", Emblem::Bow, Emblem::Arrows},
                        {"spear", Emblem::Spear, CrossedSpears},
                        {"scout", Emblem::HorseHead, Emblem::Boot},
                        {"catapult", Emblem::Catapult, Emblem::Boulder}};
  // Each kind yields one plain symbol and two medallions for each of six stars: 13 pictures, 65
  // for the five kinds.
  for (const Kind& kind : kinds) {
    Symbol(c, std::string("art/icons/troops/") + kind.key + ".png", kind.troop);
    for (int star = 1; star <= 6; ++star) {
      const StarLook l = LookOfStar(star);
      const std::string base = std::string("art/troops/") + kind.key + "-" + std::to_string(star);
      OnMedallion(c, base + "-icon.png", l.inner, l.outer, l.rimLight, l.rimDark, [&](cairo_t* cr) {
        // The glow comes first so that it lies behind the troop. Its radius of 60 is in emblem
        // units: at the scale of 0.64 that is about 38 px, inside the medallion's face of about
        // 40.
        if (star == 6) Paint::Glow(cr, 50, 50, 60, Rgb{1, 0.9, 0.5, 0.5});
        kind.troop(cr);
      });
      // A troop's first star has no passive: its icon is the lock.
      OnMedallion(c, base + "-passive.png", Rgb::Hex("#2E4A3A"), Rgb::Hex("#16241C"), l.rimLight, l.rimDark,
                  star == 1 ? Draw(Emblem::Lock) : kind.passive);
    }
  }
}

void Skills(const GenContext& c) {
  // The type medallions at the end reuse these pairs, so a change here recolours a type together
  // with the plates that share its colours.
  const Rgb buffTop = Rgb::Hex("#4C7BD8"), buffBottom = Rgb::Hex("#1F2F6E");
  const Rgb attackTop = Rgb::Hex("#D8563C"), attackBottom = Rgb::Hex("#5E1414");
  const Rgb supportTop = Rgb::Hex("#4FB05A"), supportBottom = Rgb::Hex("#1C4A22");
  OnPlate(c, "art/skills/attack-power-up.png", buffTop, buffBottom, [](cairo_t* cr) { Emblem::Drum(cr); });
  OnPlate(c, "art/skills/fast-move.png", buffTop, buffBottom, Emblem::Boot);
  OnPlate(c, "art/skills/fast-work.png", supportTop, supportBottom, Emblem::Pickaxe);
  OnPlate(c, "art/skills/thunder-storm.png", attackTop.Mix(Rgb::Hex("#3A4A8A"), 0.6), attackBottom, Emblem::StormCloud);
  OnPlate(c, "art/skills/hell-flame.png", attackTop, attackBottom, Emblem::Flame);
  OnPlate(c, "art/skills/earth-quake.png", Rgb::Hex("#B88A4A"), Rgb::Hex("#4A3218"), Emblem::Quake);
  const Rgb gold = UiPaint::kGoldLight, goldDark = UiPaint::kGoldDark;
  OnMedallion(c, "art/skills/type-buff.png", buffTop, buffBottom, gold, goldDark, Emblem::UpArrow);
  OnMedallion(c, "art/skills/type-attack.png", attackTop, attackBottom, gold, goldDark, Emblem::Sword);
  OnMedallion(c, "art/skills/type-support.png", supportTop, supportBottom, gold, goldDark, Emblem::Plus);
}

void Currencies(const GenContext& c) {
  Symbol(c, "art/ui/icon_coin.png", Emblem::Coin);
  Symbol(c, "art/ui/icon_gem.png", Emblem::Gem);
  Symbol(c, "art/ui/icon_stamina.png", Emblem::Bolt);
  Symbol(c, "art/icons/gold.png", Emblem::GoldBars);
}

void RacesAndAttacks(const GenContext& c) {
  // Races share this grey rim and attack types a gold one, so the rim tells the groups apart.
  const Rgb rim = Rgb::Hex("#C9D0D8"), rimDark = Rgb::Hex("#59616C");
  OnMedallion(c, "art/icons/races/humans.png", Rgb::Hex("#5A3A30"), Rgb::Hex("#2A1A16"), rim, rimDark,
              Emblem::HumanCrest);
  OnMedallion(c, "art/icons/races/orcs.png", Rgb::Hex("#5A4A30"), Rgb::Hex("#2A2216"), rim, rimDark, Emblem::OrcFace);
  OnMedallion(c, "art/icons/races/elves.png", Rgb::Hex("#1F5A5A"), Rgb::Hex("#0E2A2E"), rim, rimDark, Emblem::ElfLeaf);
  OnMedallion(c, "art/icons/races/elementals.png", Rgb::Hex("#4A2A20"), Rgb::Hex("#1E1010"), rim, rimDark,
              Emblem::EmberCore);
  const Rgb top = Rgb::Hex("#3A4556"), bottom = Rgb::Hex("#1C222C");
  const Rgb gold = UiPaint::kGoldLight, goldDark = UiPaint::kGoldDark;
  OnMedallion(c, "art/icons/attack/melee.png", top, bottom, gold, goldDark, Emblem::Sword);
  OnMedallion(c, "art/icons/attack/ranged.png", top, bottom, gold, goldDark, Emblem::Bow);
  OnMedallion(c, "art/icons/attack/siege.png", top, bottom, gold, goldDark, Emblem::Boulder);
  OnMedallion(c, "art/icons/attack/magic.png", top, bottom, gold, goldDark, Emblem::MagicOrb);
}

void Symbols(const GenContext& c) {
  // Star takes a second argument, filled or empty here, so it needs a lambda to fit Draw.
  Symbol(c, "art/icons/star.png", [](cairo_t* cr) { Emblem::Star(cr, true); });
  Symbol(c, "art/icons/star-empty.png", [](cairo_t* cr) { Emblem::Star(cr, false); });
  Symbol(c, "art/icons/lock.png", Emblem::Lock, 10);
  Symbol(c, "art/icons/arrow-right.png", Emblem::Arrow, 10);
  Symbol(
      c, "art/icons/arrow-left.png",
      [](cairo_t* cr) {
        // The flip needs no save and restore, because Symbol's group drops it when popped.
        cairo_translate(cr, 100, 0);
        cairo_scale(cr, -1, 1);
        Emblem::Arrow(cr);
      },
      10);
  const Rgb top = Rgb::Hex("#3A4556"), bottom = Rgb::Hex("#1C222C");
  const Rgb gold = UiPaint::kGoldLight, goldDark = UiPaint::kGoldDark;
  OnMedallion(c, "art/icons/pause.png", top, bottom, gold, goldDark, Emblem::Pause);
  OnMedallion(c, "art/icons/settings.png", top, bottom, gold, goldDark, Emblem::Gear);
  OnMedallion(c, "art/icons/home.png", top, bottom, gold, goldDark, Emblem::House);
  OnMedallion(c, "art/icons/play.png", Rgb::Hex("#6FD05A"), Rgb::Hex("#2F8F2E"), gold, goldDark, Emblem::Play);
}

}  // namespace

void GenerateUiIcons(const GenContext& context) {
  Troops(context);
  Skills(context);
  Currencies(context);
  RacesAndAttacks(context);
  Symbols(context);
}
