#pragma once

#include <string>
#include <vector>

#include "units/Look.h"
#include "units/Poses.h"
#include "units/Rig.h"

// Every unit the battles show, as data: which rig draws it, its proportions,
// its look and how it moves. One drawing path serves all rows.
namespace Units {

enum class Rig { Humanoid, Rider, Spark, Catapult };
enum class Mount { None, Horse, Wolf };

struct MountLook {
  Mount kind = Mount::None;
  Rgb coat = Rgb::Hex("#7a5232");
  Rgb mane = Rgb::Hex("#3a2418");
  Rgb barding = Rgb::Hex("#2f5fd0");  // the cloth over a horse (none when alpha is 0)
  Rgb trim = Rgb::Hex("#e0b040");
  Rgb eyes = Rgb::Hex("#1e1a18");
};

struct UnitKind {
  std::string view;  // "troops/sword-3": the view address without "views/"
  Rig rig = Rig::Humanoid;
  double scale = 1;  // bosses are two to three times a soldier
  Build build;
  Look look;
  Motion motion;
  MountLook mount;
  int star = 0;  // the siege engine's grade
};

std::vector<UnitKind> TroopKinds();
std::vector<UnitKind> EnemyKinds();
// The kinds met only in the scripted first battle.
std::vector<UnitKind> TutorialEnemyKinds();

// Views that show the same sheet as another: {view, drawn view}.
struct SameSheet {
  const char* view;
  const char* drawn;
};
std::vector<SameSheet> SharedSheets();

}  // namespace Units
