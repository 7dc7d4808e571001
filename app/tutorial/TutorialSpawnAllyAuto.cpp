/*
 * Counts the allied fighters in the latest simulation frame and, when there are too few, sends a
 * command for one new troop at a randomly picked point.
 */
#include "app/tutorial/TutorialSpawnAllyAuto.h"

#include "platform/engine/views/SimMath.h"
#include "simulation/rules/commands/TutorialCommands.h"
#include "platform/sim/Frame.h"
#include "simulation/schema/GameSchema.h"

int AllyFighters(Sim::Frame& f) {
  int count = 0;
  for (auto [e, health, attack] : f.Filter<Sim::HealthComp, Sim::AttackComp>())
    if (health->TeamID == Sim::TeamID::ALLY) ++count;
  return count;
}

void TutorialSpawnAllyAuto::DoUpdate(TutorialBattle& battle) {
  Sim::Frame* f = battle.Latest();
  if (!Running || !f || Settings.SpawPos.empty()) return;
  // Equality still spawns: with AllyNumberKeep 3, a troop is sent at 3 fighters and none at 4.
  if (AllyFighters(*f) > AllyNumberKeep) return;
  ++AllySpawned;
  // Both bounds are inclusive, hence the minus one; the empty check above keeps it from wrapping
  // round.
  std::uniform_int_distribution<std::size_t> pick(0, Settings.SpawPos.size() - 1);
  Sim::TutorialSpawnTroopCommand command;
  command.TroopPrototype.Id = troopPrototype;
  command.ConfigHeath.Id = heathConfig;
  command.troopStatsConfig.Id = statConfig;
  command.Pos = Engine::ToFixedVector3(Settings.SpawPos[pick(random_)]);
  battle.Send(command);
}
