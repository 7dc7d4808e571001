#include "simulation/rules/systems/GameSystem.h"

#include "platform/sim/Frame.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/config/GameDataConfig.h"
#include "simulation/schema/config/PhaseDataConfig.h"
#include "simulation/schema/config/TutorialConfig.h"

namespace Sim {

void GameSystem::OnInit(Frame& f) {
  TickSystem::OnInit(f);
  GameSignals::GameStateChange(f, GameState::START_GAME);
}

// Each step is skipped when its asset or component is missing; the later steps still run,
// also in the tick in which an earlier step ends the battle.
void GameSystem::Update(Frame& f) {
  const GameController& record = GlobalGameController(f);
  if (record.GameState != GameState::PLAY) return;
  if (const GameDataConfig* game = f.FindAsset(record.GameData)) game->OnUpdate(f);
  if (const PhaseDataConfig* waves = f.FindAsset(GlobalGameController(f).PhaseData)) waves->OnUpdate(f);
  if (const TutorialComp* tutorial = f.Get<TutorialComp>(GlobalGameController(f).Tutorial))
    if (const TutorialConfig* script = f.FindAsset(tutorial->TutorialConfig)) script->DoUpdate(f);
}

// The config comes from the match configuration: the record's GameData is still empty at START_GAME.
// The event carries the record's state and result as the handler left them, whatever the signal said.
void GameSystem::GameStateChange(Frame& f, GameState state) {
  if (const GameDataConfig* game = f.FindAsset(MatchConfig(f).GameDataConfig)) {
    switch (state) {
      case GameState::READY_FOR_PLAY:
        game->OnReadyToPlay(f);
        break;
      case GameState::PLAY:
        game->OnPlayGame(f);
        break;
      case GameState::GAME_OVER:
        game->OnGameOver(f);
        break;
      case GameState::START_GAME:
        game->OnStartGame(f);
        break;
      default:
        break;
    }
  }
  const GameController& record = GlobalGameController(f);
  GameEvents::GameStateChange(f, record.GameState, record.Resuilt);
}

}  // namespace Sim
