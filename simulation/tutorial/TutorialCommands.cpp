// The tutorial's enemy power and allied spawn commands.
#include "simulation/rules/commands/TutorialCommands.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/troops/TroopInit.h"

namespace Sim {

void TutorialEnemySetPowerCommand::Execute(Frame& f) const {
  for (auto [e, stats, health, attack] : f.Filter<TroopStats, HealthComp, AttackComp>()) {
    if (health->TeamID != TeamID::ENEMY) continue;
    // Maximum and current health grow by the same factor, so a wounded enemy stays equally
    // wounded: 50 of 100 at Power 2 becomes 100 of 200. Running the command again compounds.
    health->MaxHealth = health->MaxHealth * Power;
    health->HealthValue = health->HealthValue * Power;
    attack->attack.Damage = attack->attack.Damage * Power;
  }
}

void TutorialSpawnTroopCommand::Execute(Frame& f) const {
  EntityHandle e = f.Create(TroopPrototype.Id);
  if (e.IsNone()) return;
  if (auto* transform = f.Get<Transform3D>(e)) transform->Position = Pos;
  if (auto* health = f.Get<HealthComp>(e)) health->TeamID = TeamID::ALLY;
  // A missing config skips only this initialisation; the unit still gets its state machine.
  if (const auto* config = f.FindAsset(troopStatsConfig))
    InitTroop(f, *config, e, 0, 0, Fixed::FromRatio(1, 2), ConfigHeath);
  HFSMHelper::SetupHFSM(f, e, Match(f).HFSMRoot);
  if (auto* move = f.Get<MoveComp>(e)) {
    move->IsSetPosition = true;
    move->IsSetOrderPosition = true;
  }
  // StartAttack and DestroyTroopMiddle walk this list, so joining it lets later steps drive or
  // remove the unit.
  if (const auto* tutorial = f.Get<TutorialComp>(Game(f).Tutorial)) f.ResolveList(tutorial->DestroyEntity).Add(e);
}

}  // namespace Sim
