/*
 * Fills the table of command types for a match from its mode. Mode 1 adds the three tutorial
 * commands before the last two entries, so BeforeSpawnConstructorCommand is added 8th in mode 0
 * and 11th in mode 1. TutorialPauseGameCommand is in both tables despite its name.
 */
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/commands/TutorialCommands.h"

namespace Sim {

CommandTable CommandSetup::CreateCommands(const RuntimeConfig& gameConfig, const void*) {
  CommandTable table;
  if (gameConfig.Mode > 1) return table;
  bool tutorial = gameConfig.Mode == 1;
  table.Add<GameStateCommand>();
  table.Add<FormationPosSet>();
  table.Add<SupperCommand>();
  table.Add<SpawnConstructorCommand>();
  table.Add<DestroyConstructorCommand>();
  table.Add<SpawnTroopCommand>();
  table.Add<UtilmateCommand>();
  if (tutorial) {
    table.Add<TutorialEnemySetPowerCommand>();
    table.Add<TutorialCommand>();
    table.Add<TutorialSpawnTroopCommand>();
  }
  table.Add<BeforeSpawnConstructorCommand>();
  table.Add<TutorialPauseGameCommand>();
  return table;
}

}  // namespace Sim
