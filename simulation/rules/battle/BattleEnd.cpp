/*
 * Closes the battle once: state and result are written before the signal, because the game-over
 * handler acts only when it already reads GAME_OVER.
 */
#include "simulation/rules/battle/BattleEnd.h"

#include "simulation/rules/common/Battle.h"
#include "simulation/rules/common/BattlePause.h"

namespace Sim {

void EndBattle(Frame& f, GameResuilt result) {
  GameController& game = Game(f);
  if (game.GameState == GameState::GAME_OVER) return;
  game.GameState = GameState::GAME_OVER;
  game.Resuilt = result;
  LiftPause(f);
  GameSignals::GameStateChange(f, GameState::GAME_OVER);
}

}  // namespace Sim
