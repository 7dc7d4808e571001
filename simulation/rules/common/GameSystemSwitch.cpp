/*
 * Switches systems through the frame's own system set, finding them by the signal they handle
 * rather than by type.
 */
#include "simulation/rules/common/GameSystemSwitch.h"

#include "platform/sim/Frame.h"
#include "simulation/schema/Signals.h"

namespace Sim {

void SetGameSystemEnabled(Frame& f, bool enabled) {
  if (!f.Context().Systems) return;
  // Every handler of the state-change signal is switched, not just the first.
  for (const auto& [system, index] : f.Context().Systems->Handlers<ISignalGameStateChange>()) {
    (void)system;
    if (enabled)
      f.Globals().Systems.Set(index);
    else
      f.Globals().Systems.Clear(index);
  }
}

}  // namespace Sim
