#pragma once
// The battlefield as the screen shows it: the own constructions with their troop counts, the
// own units, the enemy units and buildings, and how hard the own base is pressed.
#include <optional>
#include <vector>

#include "battle_bot/PointsAlongZ.h"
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
  std::vector<Sim::FixedVector3> OwnUnitPositions;  // parallel to OwnUnits
  std::vector<Sim::FixedVector3> EnemyBuildings;    // enemy base, walls and camps still standing
  std::optional<Sim::FixedVector3> EnemyWall;       // the first enemy wall still standing
  std::optional<Sim::FixedVector3> EnemyBase;
  std::vector<Sim::FixedVector3> Threats;  // enemy units close to an own unit or the own base
  int EnemiesNearBase = 0;                 // within ThreatRadius of the own base
  int OwnUnitsFighting = 0;                // own units with an enemy unit or building within FightRadius

  const OwnConstruction* OnSite(int site) const;
};

// Enemies this close to the own base count as a threat to it.
inline constexpr int ThreatRadius = 22;
// An own unit this close to an enemy is in the fight.
inline constexpr int FightRadius = 5;
// An enemy unit this close to an own unit is a threat.
inline constexpr int EngageRadius = 12;

// Looks at the battlefield once a tick; the view and its buffers last from one look to the next.
class Lookout {
 public:
  const Battlefield& Look(Sim::Frame& f);

 private:
  Battlefield view_;
  PointsAlongZ own_, enemies_, enemyBuildings_;
};

// A single look, for those that look now and then.
Battlefield Look(Sim::Frame& f);

}  // namespace Players
