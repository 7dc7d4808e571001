#pragma once
// The one place the screen writes into the simulation without a command: a construction's rally
// positions, written straight into the latest frame between two ticks. The battle script records
// each write as a line of its own ("TICK: rally site=N default=x,y,z"), made once the battle has
// computed that tick, before the next, so a replay makes it at the same point.
#include <cstdint>
#include <string>

#include "platform/sim/EntityHandle.h"
#include "platform/sim/FixedVector.h"
#include "platform/sim/Frame.h"

namespace BattleScript {

enum class RallyField {
  Default,  // DefaultSpawnPos: where the construction's flag stands when it is built
  Spawn,    // SpawnPos: where its troops gather (the army's attack order)
};

struct RallyWrite {
  int64_t Site = 0;  // the construction's ConstructorID
  RallyField Field = RallyField::Default;
  Sim::FixedVector3 Pos;
};

// Writes the position into the construction's ConstructorComp; false when it has none.
bool ApplyRally(Sim::Frame& frame, Sim::EntityHandle construction, RallyField field, const Sim::FixedVector3& pos);
std::string WriteRallyLine(int64_t tick, const RallyWrite& write);

}  // namespace BattleScript
