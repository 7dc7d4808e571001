// The scripted tutorial's start at START_GAME: its state entity and, in the tutorial mode,
// a battlefield without walls. Its per-tick step belongs to the tutorial itself.
#include "simulation/rules/common/Battle.h"

namespace Sim {

void TutorialConfig::Init(Frame& f) const {
  EntityHandle e = f.Create();
  TutorialComp state;
  state.DestroyEntity = f.AllocateList<EntityHandle>(15);
  state.ShamanEntity = f.AllocateList<EntityHandle>(5);
  state.TutorialConfig = RefTo(this);
  state.PosScout = PosScout;
  f.Add(e, state);
  GameController& game = Game(f);
  game.Tutorial = e;
  if (Match(f).Mode == 1) game.ModeState = SetFlag(game.ModeState, ModeState::ENEMYWALLDENY | ModeState::WITHOUTWALL);
}

}  // namespace Sim
