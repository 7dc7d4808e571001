// Our army: royal blue and steel with gold trim, richer with every star
// (cloth, then steel, then gold trim, then a glow).
#include <string>

#include "units/Kinds.h"

namespace Units {

namespace {

const Rgb kRoyal = Rgb::Hex("#2f5fd0");
const Rgb kSteel = Rgb::Hex("#b4bfcf");
const Rgb kIron = Rgb::Hex("#8e949c");
const Rgb kGold = Rgb::Hex("#e8b838");
const Rgb kLeather = Rgb::Hex("#6b4a2e");

// What every troop gains with its star, whatever its kind.
Look Graded(int star) {
  // Each chain tests the highest star first, so the first match wins. Star 3, for example, gets
  // steel trim, mail, a helm and pauldrons, but no plume or cape.
  Look l;
  l.cloth = kRoyal;
  l.legCloth = star >= 2 ? kRoyal.Darker(0.4) : Rgb::Hex("#33405e");
  l.leather = kLeather;
  l.trim = star >= 4 ? kGold : star >= 2 ? kSteel : Rgb::Hex("#9a7448");
  l.armour = star >= 6 ? kSteel.Lighter(0.25) : kSteel;
  l.blade = star >= 2 ? kSteel.Lighter(0.15) : kIron;
  l.body = star >= 4 ? Body::Plate : star >= 2 ? Body::Mail : Body::Tunic;
  l.headgear = star >= 3 ? Headgear::Helm : star >= 2 ? Headgear::Kettle : Headgear::Cap;
  l.pauldrons = star >= 3;
  l.plume = star >= 4;
  l.plumeColour = star >= 6 ? Rgb::Hex("#f4f0e8") : star >= 5 ? kGold : Rgb::Hex("#3a74ff");
  l.cape = star >= 5;
  l.weaponGlow = star >= 6 ? 0.8 : 0;
  l.auraGlow = star >= 6 ? 0.25 : 0;
  l.glow = star >= 6 ? Rgb::Hex("#ffe27a") : Rgb::Hex("#bcd8ff");
  // Hair goes by odd and even stars, not by rank, so neighbouring stars differ.
  l.hair = star % 2 ? Rgb::Hex("#5a3a22") : Rgb::Hex("#c08a3e");
  return l;
}

// Graded returns a whole Look, so it has to run before the weapon and shield are set or it would
// overwrite them. The other families keep the same order.
UnitKind Sword(int star) {
  UnitKind k;
  k.look = Graded(star);
  k.look.weapon = star >= 5 ? Weapon::GreatSword : Weapon::Sword;
  k.look.offhand = star >= 3 ? Offhand::KiteShield : Offhand::RoundShield;
  k.motion = {Gait::March, Strike::Slash, Special::Guard};
  return k;
}

UnitKind Spear(int star) {
  UnitKind k;
  k.look = Graded(star);
  k.look.weapon = Weapon::Spear;
  k.motion = {Gait::March, Strike::Thrust, Special::Brace};
  k.build.chest = 10;
  return k;
}

UnitKind Ranger(int star) {
  // Light troops: the hood stays to the fifth star, the body armours up and a cape comes at four.
  UnitKind k;
  // Several of Graded's choices are replaced below: the hood covers stars 1 to 4 and gives way to
  // the kettle at 5, and the cape comes one star sooner.
  k.look = Graded(star);
  k.look.weapon = Weapon::Bow;
  k.look.longbow = star >= 3;
  k.look.quiver = true;
  k.look.body = star >= 4 ? Body::Plate : star >= 2 ? Body::Mail : Body::Tunic;
  k.look.headgear = star >= 5 ? Headgear::Kettle : Headgear::Hood;
  k.look.cape = star >= 4;
  k.look.pauldrons = star >= 3;
  k.look.plumeColour = star >= 4 ? kGold : Rgb::Hex("#e8e2d2");  // fletching
  k.look.wood = star >= 5 ? Rgb::Hex("#5a3220") : Rgb::Hex("#8a5a32");
  k.motion = {Gait::Stride, Strike::Shoot, Special::Volley};
  k.build.chest = 9.8;
  return k;
}

UnitKind Scout(int star) {
  UnitKind k;
  k.rig = Rig::Rider;
  k.look = Graded(star);
  k.look.weapon = star >= 3 ? Weapon::Lance : Weapon::Spear;
  k.look.wood = star >= 3 ? Rgb::Hex("#e8e2d2") : Rgb::Hex("#8a5a32");
  k.motion = {Gait::March, Strike::Thrust, Special::Charge};
  k.mount.kind = Mount::Horse;
  k.mount.coat = star >= 5 ? Rgb::Hex("#e8e4dc") : star >= 3 ? Rgb::Hex("#5a3a26") : Rgb::Hex("#8a5a36");
  k.mount.mane = star >= 5 ? Rgb::Hex("#c8c0b0") : Rgb::Hex("#2e1d14");
  // Below star 3 the barding colour has zero alpha. The lance and its pale shaft arrive at the
  // same star.
  k.mount.barding = star >= 3 ? kRoyal : kRoyal.WithAlpha(0);
  k.mount.trim = k.look.trim;
  return k;
}

// Stores the star itself in the kind, as no other family here does. The scale is under UnitArt's
// cap of 1.7, so the sheet keeps 40 * 1.35 / 1.35 = 40 pixels to the world unit.
UnitKind Catapult(int star) {
  UnitKind k;
  k.rig = Rig::Catapult;
  k.scale = 1.35;
  k.look = Graded(star);
  k.star = star;
  return k;
}

}  // namespace

// Builds 30 kinds, five families of six stars each. GenerateUnitArt puts this list first and uses
// its size to tell which kinds also get portraits.
std::vector<UnitKind> TroopKinds() {
  std::vector<UnitKind> all;
  struct Family {
    const char* name;
    UnitKind (*make)(int);
  };
  const Family families[] = {
      {"sword", Sword}, {"ranger", Ranger}, {"spear", Spear}, {"scout", Scout}, {"catapult", Catapult}};
  for (const Family& family : families) {
    for (int star = 1; star <= 6; ++star) {
      UnitKind k = family.make(star);
      // The view becomes part of the sheet's address, and SharedSheets refers to it by this exact
      // spelling, such as troops/sword-2.
      k.view = std::string("troops/") + family.name + "-" + std::to_string(star);
      all.push_back(std::move(k));
    }
  }
  return all;
}

// Pairs an extra name with the view whose picture it reuses. That view must be among the drawn
// kinds, because GenerateUnitArt finds its layout with at(), which throws on an unknown address.
std::vector<SameSheet> SharedSheets() {
  // The small test and ranged battles name plain troops and a generic orc.
  return {{"troops/footman", "troops/sword-2"},
          {"troops/archer", "troops/ranger-2"},
          {"troops/catapult", "troops/catapult-2"},
          {"enemies/orc", "enemies/grunt"}};
}

}  // namespace Units
