// The first battle's boss: the orc warchief, a head taller than any chieftain, in blackened
// iron and a blood-red cloak, who stamps in and brings down a great axe that smoulders.
#include "units/Kinds.h"

namespace Units {

std::vector<UnitKind> TutorialEnemyKinds() {
  Look warchief;
  warchief.face = Face::Orc;
  warchief.tusks = true;
  warchief.skin = Rgb::Hex("#557f2c");
  warchief.eyes = Rgb::Hex("#ff5a2a");
  warchief.headgear = Headgear::Horned;
  warchief.body = Body::Plate;
  warchief.armour = Rgb::Hex("#5a5660");
  warchief.trim = Rgb::Hex("#c8a04a");
  warchief.cloth = Rgb::Hex("#8c1c1a");
  warchief.legCloth = Rgb::Hex("#3a2a20");
  warchief.leather = Rgb::Hex("#3e2a1a");
  warchief.pauldrons = true;
  warchief.cape = true;
  warchief.weapon = Weapon::GreatAxe;
  warchief.blade = Rgb::Hex("#6e6a68");
  warchief.wood = Rgb::Hex("#4a2e1a");
  warchief.glow = Rgb::Hex("#ff5a1e");
  warchief.weaponGlow = 0.35;
  Build build;
  build.hunch = 0.14;
  build.chest = 14.5;
  build.waist = 10.5;
  build.armRadius = 5.8;
  build.legRadius = 5.8;
  build.handRadius = 4.8;
  build.thigh = 12;
  build.shin = 12;
  build.headRadius = 10;
  build.shoulderWidth = 13;
  UnitKind boss;
  boss.view = "enemies/warchief";
  boss.look = warchief;
  boss.motion = {Gait::Stomp, Strike::Slash, Special::Roar};
  boss.build = build;
  boss.scale = 2.7;
  return {boss};
}

}  // namespace Units
