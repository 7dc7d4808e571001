#pragma once

#include "platform/sim/Systems.h"
#include "simulation/schema/Signals.h"

namespace Sim {

// Index 10 of the tick: runs the queued path searches (at most two a tick), and keeps
// the cells that standing attackers hold, patching the fields of movers under way.
class FlowFieldSystem : public TickSystem, public ISignalInceaseCostCell, public ISignalDeceaseCostCell {
 public:
  void Update(Frame& f) override;

  // An attacker that starts fighting holds the cell under it (one cell at most, never a blocked one).
  void InceaseCostCell(Frame& f, i16 CellIndex, EntityHandle Entity) override;
  // A mover sent elsewhere or dead gives its held cell back.
  void DeceaseCostCell(Frame& f, i16 CellIndex, EntityHandle Entity) override;
};

}  // namespace Sim
