// The four enemy races and their bosses, each in its race's palette: bandits in
// crimson, dark leather and iron; orcs moss-green with hide and bone; elves in
// emerald and teal with silver and pale gold; elementals of fire, stone and sparks.
#include "units/Kinds.h"

namespace Units {

namespace {

// Base palette the four human kinds copy and then adjust. It sets colours only and leaves face,
// body, legs and gear at the defaults of Look, so a change here reaches each human kind that does
// not override the field.
Look Bandit() {
  Look l;
  l.cloth = Rgb::Hex("#b3202c");
  l.legCloth = Rgb::Hex("#3c2c24");
  l.leather = Rgb::Hex("#4a3222");
  l.armour = Rgb::Hex("#7c828c");
  l.trim = Rgb::Hex("#8c8f96");
  l.blade = Rgb::Hex("#9aa0a8");
  l.wood = Rgb::Hex("#6e4a2c");
  l.skin = Rgb::Hex("#d9a47c");
  l.hair = Rgb::Hex("#2e2018");
  l.glow = Rgb::Hex("#ff6a3a");
  l.plumeColour = Rgb::Hex("#b3202c");
  return l;
}

// Unlike Bandit, this also fixes the face, the tusks and the body, so each orc wears hide unless
// its kind sets another body, as the shaman does.
Look Orc() {
  Look l;
  l.face = Face::Orc;
  l.tusks = true;
  l.skin = Rgb::Hex("#6f9a3a");
  l.body = Body::Hide;
  // With a Hide body the torso and arms take the skin colour and the kilt the leather, so in the
  // figure's body drawing this colour shows only on a cape.
  l.cloth = Rgb::Hex("#7a5434");
  l.legCloth = Rgb::Hex("#5e4128");
  l.leather = Rgb::Hex("#4e3420");
  l.armour = Rgb::Hex("#6c6a66");
  l.trim = Rgb::Hex("#d8ccb0");
  l.blade = Rgb::Hex("#8c9096");
  l.wood = Rgb::Hex("#6a4526");
  l.eyes = Rgb::Hex("#e8c020");
  l.glow = Rgb::Hex("#ff4a2a");
  l.plumeColour = Rgb::Hex("#c8342c");
  return l;
}

// Short, thick legs and a forward hunch: thigh and shin add up to 24 here against 29 in ElfBuild.
// Measurements not set here keep the defaults of Build.
Build OrcBuild() {
  Build b;
  b.hunch = 0.12;
  b.chest = 12.5;
  b.waist = 9.5;
  b.armRadius = 5;
  b.legRadius = 5.2;
  b.thigh = 12;
  b.shin = 12;
  b.headRadius = 10;
  b.handRadius = 4.2;
  b.shoulderWidth = 11;
  return b;
}

// Base for the archer, the dancer and the queen. The treant starts from a plain Look instead, so
// edits here do not touch it.
Look Elf() {
  Look l;
  l.face = Face::Elf;
  l.skin = Rgb::Hex("#f0d2b4");
  l.hair = Rgb::Hex("#f0e0a0");
  l.cloth = Rgb::Hex("#1f9a6a");
  l.legCloth = Rgb::Hex("#1c5e5a");
  l.leather = Rgb::Hex("#3c4a3a");
  l.armour = Rgb::Hex("#c8d2dc");
  l.trim = Rgb::Hex("#e8d890");
  l.blade = Rgb::Hex("#dfe8f0");
  l.wood = Rgb::Hex("#b08a50");
  l.eyes = Rgb::Hex("#1a3a38");
  l.glow = Rgb::Hex("#9ff0d8");
  l.plumeColour = Rgb::Hex("#e8e2d2");
  return l;
}

// Long legs and thin limbs. Both leg parts are 14.5, so the pair stays evenly split at the knee.
Build ElfBuild() {
  Build b;
  b.thigh = 14.5;
  b.shin = 14.5;
  b.chest = 9.2;
  b.waist = 7;
  b.armRadius = 3.5;
  b.legRadius = 4;
  b.headRadius = 9.8;
  return b;
}

// Bundles one kind, with the view path built from the key: "militia" becomes "enemies/militia".
// The key must not be null, since a std::string is built from it. Rig and mount are not
// parameters, so the callers patch them in the finished list.
UnitKind Kind(const char* key, Look look, Motion motion, Build build = {}, double scale = 1) {
  UnitKind k;
  k.view = std::string("enemies/") + key;
  k.look = look;
  k.motion = motion;
  k.build = build;
  k.scale = scale;
  return k;
}

std::vector<UnitKind> Humans() {
  Look militia = Bandit();
  militia.headgear = Headgear::Hood;
  militia.weapon = Weapon::Club;
  Look crossbow = Bandit();
  crossbow.headgear = Headgear::Kettle;
  crossbow.weapon = Weapon::Crossbow;
  crossbow.body = Body::Mail;
  crossbow.beard = true;
  Look knight = Bandit();
  knight.headgear = Headgear::Helm;
  knight.plume = true;
  knight.body = Body::Plate;
  knight.armour = Rgb::Hex("#565c68");
  knight.weapon = Weapon::Sword;
  knight.offhand = Offhand::KiteShield;
  // The same red as the bandit cloth, so the tabard's edging merges with the tabard, while the
  // collar band and the pauldron rims turn red.
  knight.trim = Rgb::Hex("#b3202c");
  knight.pauldrons = true;
  Look warlord = Bandit();
  warlord.weapon = Weapon::GreatSword;
  warlord.body = Body::Plate;
  warlord.armour = Rgb::Hex("#5e626c");
  warlord.trim = Rgb::Hex("#c8a04a");
  warlord.pauldrons = true;
  warlord.cape = true;
  warlord.beard = true;
  warlord.hair = Rgb::Hex("#3a2a1c");
  // Only the girth changes; the warlord's extra height comes from the 2.2 scale passed to Kind.
  Build heavy;
  heavy.chest = 12;
  heavy.waist = 9.5;
  heavy.armRadius = 4.6;
  std::vector<UnitKind> all = {
      Kind("militia", militia, {Gait::March, Strike::Slash, Special::Roar}),
      Kind("crossbow", crossbow, {Gait::March, Strike::Crossbow, Special::Aim}),
      Kind("knight", knight, {Gait::March, Strike::Slash, Special::Charge}),
      Kind("warlord", warlord, {Gait::March, Strike::Slash, Special::Roar}, heavy, 2.2),
  };
  // Index 2 is the knight. The index follows the order of the list above, so inserting or moving a
  // kind there means changing it here too.
  all[2].rig = Rig::Rider;
  // The braces fill the mount by position, so the colours must stay in the order its fields are
  // declared.
  all[2].mount = {Mount::Horse,        Rgb::Hex("#3c3640"), Rgb::Hex("#1c181c"),
                  Rgb::Hex("#8c1a24"), Rgb::Hex("#9aa0a8"), Rgb::Hex("#ff4a2a")};
  return all;
}

std::vector<UnitKind> Orcs() {
  Look grunt = Orc();
  grunt.weapon = Weapon::Axe;
  grunt.offhand = Offhand::RoundShield;
  grunt.trim = Rgb::Hex("#8c9096");
  Look thrower = Orc();
  thrower.weapon = Weapon::ThrownAxe;
  thrower.headgear = Headgear::Cap;
  thrower.cloth = Rgb::Hex("#8a3a28");
  thrower.quiver = true;
  thrower.plumeColour = Rgb::Hex("#8c9096");
  Look rider = Orc();
  rider.weapon = Weapon::Spear;
  rider.pauldrons = true;
  rider.wood = Rgb::Hex("#5a3a20");
  Look chieftain = Orc();
  chieftain.headgear = Headgear::Horned;
  chieftain.weapon = Weapon::GreatAxe;
  chieftain.pauldrons = true;
  chieftain.cape = true;
  chieftain.cloth = Rgb::Hex("#8a2a20");
  // Copies the orc measurements and widens only the chest, from 12.5 to 13.5; the 2.3 scale
  // enlarges the rest.
  Build big = OrcBuild();
  big.chest = 13.5;
  Look shaman = Orc();
  shaman.headgear = Headgear::SkullMask;
  shaman.weapon = Weapon::Staff;
  // Body and legs must both be set to Robe. The body gives cloth sleeves and a trim sash, while
  // the long skirt depends on the legs; a Robe body with other legs gets no skirt at all.
  shaman.body = Body::Robe;
  shaman.legs = Legs::Robe;
  shaman.cloth = Rgb::Hex("#6a4a2e");
  shaman.trim = Rgb::Hex("#d8ccb0");
  shaman.glow = Rgb::Hex("#8cff6a");
  shaman.plumeColour = Rgb::Hex("#c8342c");
  std::vector<UnitKind> all = {
      Kind("grunt", grunt, {Gait::Prowl, Strike::Slash, Special::Roar}, OrcBuild()),
      Kind("axethrower", thrower, {Gait::Prowl, Strike::Throw, Special::Roar}, OrcBuild()),
      Kind("wolfrider", rider, {Gait::Prowl, Strike::Thrust, Special::Roar}, OrcBuild()),
      Kind("chieftain", chieftain, {Gait::Prowl, Strike::Slash, Special::Roar}, big, 2.3),
      Kind("shaman", shaman, {Gait::Prowl, Strike::Cast, Special::Channel}, OrcBuild()),
  };
  // Index 2 is the wolfrider, tied to the list order in the same way as the knight in Humans.
  all[2].rig = Rig::Rider;
  // Alpha 0 makes this colour fully transparent, so the field is filled, as position demands,
  // without leaving a mark when painted normally.
  all[2].mount = {Mount::Wolf,         Rgb::Hex("#6a625a"), Rgb::Hex("#3e3832"), Rgb::Hex("#000000").WithAlpha(0),
                  Rgb::Hex("#d8ccb0"), Rgb::Hex("#e8c020")};
  return all;
}

std::vector<UnitKind> Elves() {
  Look archer = Elf();
  archer.headgear = Headgear::Hood;
  archer.weapon = Weapon::Bow;
  archer.longbow = true;
  archer.quiver = true;
  Look dancer = Elf();
  dancer.headgear = Headgear::Circlet;
  dancer.weapon = Weapon::Blades;
  dancer.offhand = Offhand::Blade;
  dancer.cloth = Rgb::Hex("#168a8a");
  dancer.hair = Rgb::Hex("#e8e8f0");
  Look treant;
  treant.face = Face::Bark;
  treant.headgear = Headgear::Leaves;
  treant.body = Body::Bark;
  treant.legs = Legs::Roots;
  treant.weapon = Weapon::Fists;
  treant.skin = Rgb::Hex("#7a5a3a");
  // A Bark torso is filled with the skin colour, so on the body this green goes to the clumps of
  // leaves at the elbows.
  treant.cloth = Rgb::Hex("#3f9a3a");
  treant.eyes = Rgb::Hex("#b8ff6a");
  treant.glow = Rgb::Hex("#b8ff6a");
  Build tree;
  tree.thigh = 12;
  tree.shin = 12;
  tree.torso = 30;
  tree.chest = 12;
  tree.waist = 10;
  tree.armRadius = 4.6;
  tree.legRadius = 6;
  // Upper arm and forearm total 30, more than the 24 of thigh and shin, which gives the treant its
  // long reach.
  tree.upperArm = 15;
  tree.forearm = 15;
  tree.handRadius = 5;
  tree.headRadius = 9.5;
  tree.shoulderWidth = 14;
  tree.hunch = 0.1;
  Look queen = Elf();
  queen.headgear = Headgear::Crown;
  queen.weapon = Weapon::Bow;
  queen.longbow = true;
  queen.body = Body::Robe;
  queen.legs = Legs::Robe;
  queen.cape = true;
  queen.cloth = Rgb::Hex("#138a5e");
  queen.trim = Rgb::Hex("#efe0a0");
  queen.wood = Rgb::Hex("#d8e4f0");
  queen.glow = Rgb::Hex("#cfe6ff");
  // A standing halo: DrawHumanoid takes the larger of this and the pose's own glow, so at rest it
  // is drawn with alpha 0.55 * 0.2 = 0.11.
  queen.auraGlow = 0.2;
  queen.hair = Rgb::Hex("#e0b850");
  return {
      Kind("elfarcher", archer, {Gait::Stride, Strike::Shoot, Special::Aim}, ElfBuild()),
      Kind("bladedancer", dancer, {Gait::Stride, Strike::DualSlash, Special::Dodge}, ElfBuild()),
      Kind("treant", treant, {Gait::Stomp, Strike::Slam, Special::Guard}, tree, 1.45),
      Kind("elfqueen", queen, {Gait::Stride, Strike::Shoot, Special::Volley}, ElfBuild(), 2.1),
  };
}

std::vector<UnitKind> Elementals() {
  Look ember;
  ember.face = Face::Flame;
  ember.headgear = Headgear::Flame;
  ember.body = Body::Flame;
  ember.legs = Legs::FlameTail;
  ember.weapon = Weapon::Fists;
  ember.skin = Rgb::Hex("#ff7a1e");
  ember.eyes = Rgb::Hex("#4a1404");
  ember.glow = Rgb::Hex("#ff8a20");
  // At rest this gives a halo alpha of 0.55 * 0.5 = 0.275, the strongest among the enemy kinds.
  ember.auraGlow = 0.5;
  Build flame;
  flame.armRadius = 4;
  flame.torso = 24;
  flame.chest = 11.5;
  flame.waist = 6;
  flame.headRadius = 11;
  Look golem;
  golem.face = Face::Stone;
  golem.headgear = Headgear::Boulder;
  golem.body = Body::Stone;
  golem.legs = Legs::Stone;
  golem.weapon = Weapon::Fists;
  golem.skin = Rgb::Hex("#7a808a");
  golem.eyes = Rgb::Hex("#6af0ff");
  golem.glow = Rgb::Hex("#6af0ff");
  Build rock;
  rock.thigh = 11;
  rock.shin = 11;
  rock.torso = 24;
  rock.chest = 13;
  rock.waist = 10;
  rock.armRadius = 6;
  rock.upperArm = 13;
  rock.forearm = 13;
  // Sizes the angular fist that DrawArm builds for Stone and Magma bodies, here 16 units across
  // before scaling.
  rock.handRadius = 8;
  rock.legRadius = 6.5;
  rock.headRadius = 8.5;
  rock.shoulderWidth = 16;
  rock.hipWidth = 9;
  rock.hunch = 0.15;
  // A copy of the finished golem, so head, legs and weapon carry over, and later edits to the
  // golem reach the titan too. It also shares the rock build and differs in size by scale.
  Look titan = golem;
  titan.body = Body::Magma;
  titan.skin = Rgb::Hex("#3a3234");
  titan.eyes = Rgb::Hex("#ffb020");
  titan.glow = Rgb::Hex("#ff6a10");
  titan.auraGlow = 0.35;
  std::vector<UnitKind> all = {
      Kind("ember", ember, {Gait::Float, Strike::Punch, Special::Flare}, flame, 1.1),
      Kind("spark", {}, {}),
      Kind("golem", golem, {Gait::Stomp, Strike::Slam, Special::Crush}, rock, 1.5),
      Kind("titan", titan, {Gait::Stomp, Strike::Slam, Special::Crush}, rock, 2.5),
  };
  // Index 1 is the spark, listed with an empty look and motion. Its rig and glow colour are the
  // only settings added to those defaults.
  all[1].rig = Rig::Spark;
  all[1].look.glow = Rgb::Hex("#5ae8ff");
  return all;
}

}  // namespace

// Joins the races in a fixed order, humans, orcs, elves, elementals, and keeps each race's own
// order, giving 17 kinds.
std::vector<UnitKind> EnemyKinds() {
  std::vector<UnitKind> all;
  // The four functions share one signature, which lets the braces deduce a list of function
  // pointers. Each returned vector lives until its inner loop ends, so its elements can be moved
  // out instead of copied.
  for (auto race : {Humans, Orcs, Elves, Elementals})
    for (UnitKind& k : race()) all.push_back(std::move(k));
  return all;
}

}  // namespace Units
