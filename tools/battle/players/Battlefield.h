#pragma once
// The battlefield as the screen shows it: the own constructions with their troop counts, the
// own units, the enemy units, and how hard the own base is pressed.
#include <vector>

#include "platform/sim/EntityHandle.h"
#include "platform/sim/Frame.h"
#include "platform/sim/FixedVector.h"

namespace Players {

struct OwnConstruction {
  Sim::EntityHandle Entity;
  int Site = 0;  // its ConstructorID
  int Troops = 0;
  int Cap = 0;
  Sim::AssetId TroopConfig;
};

struct Battlefield {
  std::vector<OwnConstruction> Constructions;
  std::vector<Sim::FixedVector3> Enemies;  // enemy and boss units
  std::vector<Sim::EntityHandle> OwnUnits;
  int EnemiesNearBase = 0;  // within ThreatRadius of the own base

  const OwnConstruction* OnSite(int site) const;
};

// Enemies this close to the own base count as a threat to it.
inline constexpr int ThreatRadius = 22;

Battlefield Look(Sim::Frame& f);

}  // namespace Players
