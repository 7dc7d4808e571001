// A troop purchase for a construction (paid when it began): caps, the new troops, where they go.
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/constructions/SpawnOffset.h"
#include "simulation/rules/troops/TroopInit.h"

namespace Sim {

// Looks up the configs and checks the caps before creating anything, so a return ahead of the loop
// leaves every counter as it was.
void SpawnTroopCommand::Execute(Frame& f) const {
  auto* construction = f.Get<ConstructorComp>(ConstructorEntityref);
  if (!construction) return;
  const auto* config = f.FindAsset<ConstructorDataConfig>(construction->ConstructorConfigData.Id);
  const auto* troop = f.FindAsset<TroopStatsDataConfig>(construction->TroopConfigData.Id);
  // Star selects the entity template; a star without an entry gives null and the purchase ends.
  const auto* prototype = troop ? TableAt(troop->Troop, Star) : nullptr;
  if (!config || !prototype) return;
  const auto* deploy = f.FindAsset<DeployConfig>(construction->DeployConfigData.Id);

  // Every troop entity carries its kind's population, so its death gives back what it took.
  GameController& game = Game(f);
  // Widened to 64 bits before multiplying so a large batch cannot overflow. The batch is admitted
  // whole or not at all: population 2 x amount 3 on a total of 95 makes 101, refused when the
  // maximum is 100.
  int64_t population = int64_t{troop->Population} * troop->Amount;
  if (construction->CurTroop >= construction->MaxTroop || game.TotalTroops >= game.MaxTroops ||
      game.TotalTroops + population > game.MaxTroops)
    return;

  const RuntimeConfig& match = Match(f);
  AssetRefHeathCompConfig health = RefTo(match.GetHealthConfigByType(f, HealthCompConfig::TROOP));
  for (int n = 0; n < troop->Amount; ++n) {
    EntityHandle e = f.Create(prototype->Id);
    // Troops made by earlier passes stay, already counted one by one in TotalTroops.
    if (e.IsNone()) return;
    game.TotalTroops += troop->Population;
    if (auto* stats = f.Get<TroopStats>(e)) stats->ConstructorRef = ConstructorEntityref;
    HFSMHelper::SetupHFSM(f, e, match.HFSMRoot);
    InitTroop(f, *troop, e, Star, Level, Fixed::One(), health);

    const Transform3D* site = f.Get<Transform3D>(ConstructorEntityref);
    if (!site) continue;
    ListView<EntityHandle> allies = f.ResolveList(construction->Allies);
    auto* transform = f.Get<Transform3D>(e);
    auto* move = f.Get<MoveComp>(e);
    if (transform) {
      transform->LookAt(match.EnemyBasePos);
      transform->Position = site->Position + SpawnOffset(*config, allies.Count());
      // The goal starts as the spawn point, so a troop given no other goal stays where it stands.
      if (move) move->MovePosition = transform->Position;
    }
    ++construction->CurTroop;
    allies.Add(e);

    if (construction->State == ConstructState::ATTACK) {
      if (auto* attack = f.Get<AttackComp>(e))
        attack->StateAttack = SetFlag(attack->StateAttack, StateAttack::OrderAttack);
      continue;
    }
    // Until the first rally-flag drop the rally point is the construction itself: stay put.
    if (construction->SpawnPos == site->Position) continue;
    // The list already holds this troop, so Count() - 1 is the same index SpawnOffset got above:
    // with 4 allies before it, both use 4. Without a deploy config this step is skipped.
    if (deploy)
      deploy->OnlySetPositionDeploy(f, construction->MaxColumn, construction->SpawnPos, e, allies.Count() - 1,
                                    construction);
    if (transform && move)
      FlowFieldsHelper::OrderSearchAutoCorrectTarget(f, transform->Position, move->MovePosition, e);
  }
}

}  // namespace Sim
