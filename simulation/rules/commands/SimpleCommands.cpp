// Commands whose execution is one step.
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/common/BattlePause.h"
#include "simulation/rules/gold/Gold.h"

namespace Sim {

void GameStateCommand::Execute(Frame& f) const {
  // State is a raw byte from the wire, so it is only compared; the signal always carries the PLAY
  // constant.
  if (State == static_cast<byte>(GameState::PLAY)) GameSignals::GameStateChange(f, GameState::PLAY);
}

void DestroyConstructorCommand::Execute(Frame& f) const {
  // The handle also comes from the wire; an entity without a ConstructorComp raises no death
  // signal.
  if (f.Has<ConstructorComp>(entity)) GameSignals::OnDeath(f, entity);
}

void UtilmateCommand::Execute(Frame& f) const {
  // An id that finds no skill asset casts nothing.
  if (const auto* skill = f.FindAsset<SkillDataConfig>(Util.Id))
    GameSignals::OnPlayerCastSkill(f, *skill, Pos, Fixed::Zero());
}

// PayGold leaves the gold as it is when Cost is negative or above the current gold.
void BeforeSpawnConstructorCommand::Execute(Frame& f) const { PayGold(Game(f), Cost); }

void TutorialPauseGameCommand::Execute(Frame& f) const {
  if (IsPause)
    PauseBattle(f);
  else
    ResumeBattle(f);
}

}  // namespace Sim
