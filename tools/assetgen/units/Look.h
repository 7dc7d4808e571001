#pragma once

#include "Paint.h"

// What a humanoid wears and carries, and in which colours: one row of data per
// unit, drawn by the one set of part painters.
namespace Units {

using Paint::Rgb;

enum class Headgear {
  None,       // bare head with hair
  Cap,        // a cloth cap
  Kettle,     // a steel kettle helmet
  Helm,       // a closed helm with a visor slit
  Hood,       // a pointed hood (bandits, elves)
  Horned,     // an iron helm with horns (orc)
  Circlet,    // long hair and a circlet (elves)
  Crown,      // long hair and a tall crown (the elf queen)
  SkullMask,  // a bone mask with feathers (shaman)
  Leaves,     // a leafy crown on a trunk (treant)
  Boulder,    // a stone block with glowing eyes (golem, titan)
  Flame,      // a head of fire (ember)
};

enum class Face { Human, Orc, Elf, Stone, Flame, Bark };

enum class Weapon {
  None,
  Sword,
  GreatSword,
  Axe,
  GreatAxe,
  Club,
  Spear,
  Lance,
  Bow,
  Crossbow,
  ThrownAxe,
  Staff,
  Blades,
  Fists
};

enum class Offhand { None, RoundShield, KiteShield, Blade };

enum class Body { Tunic, Mail, Plate, Robe, Hide, Bark, Stone, Magma, Flame };

enum class Legs { Trousers, Robe, Roots, Stone, FlameTail };

struct Look {
  Headgear headgear = Headgear::None;
  Face face = Face::Human;
  Weapon weapon = Weapon::Sword;
  Offhand offhand = Offhand::None;
  Body body = Body::Tunic;
  Legs legs = Legs::Trousers;
  bool cape = false, quiver = false, plume = false, longbow = false, pauldrons = false, tusks = false, beard = false;
  Rgb skin = Rgb::Hex("#e8b48c");
  Rgb hair = Rgb::Hex("#5a3a22");
  Rgb cloth = Rgb::Hex("#2f5fd0");     // tunic, hood, cape
  Rgb legCloth = Rgb::Hex("#3a3f58");  // trousers
  Rgb armour = Rgb::Hex("#aeb8c8");    // helmets, mail, plate
  Rgb trim = Rgb::Hex("#8a6a40");      // belts, rims, edges
  Rgb leather = Rgb::Hex("#6b4a2e");   // boots, straps, grips
  Rgb blade = Rgb::Hex("#c9d2de");     // the weapon's metal
  Rgb wood = Rgb::Hex("#8a5a32");      // hafts, bows, shields
  Rgb plumeColour = Rgb::Hex("#d8303a");
  Rgb glow = Rgb::Hex("#ffd86a");  // skill and star glow
  Rgb eyes = Rgb::Hex("#1e1a18");
  double weaponGlow = 0;  // a lasting shine on the weapon (high stars, magic)
  double auraGlow = 0;    // a lasting glow about the body (fire, magma)
};

}  // namespace Units
