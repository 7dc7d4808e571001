// Raising a construction on a build site once its build time has run out. The build was paid
// when it began (BeforeSpawnConstructorCommand); the front end checks the gold.
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/common/EffectList.h"
#include "simulation/rules/common/Tables.h"
#include "simulation/rules/constructions/ArmyCap.h"

namespace Sim {
void SpawnConstructorCommand::Execute(Frame& f) const {
  const RuntimeConfig& match = Match(f);
  const auto* troop = f.FindAsset<TroopStatsDataConfig>(TroopConfigData.Id);
  const auto* stats = f.FindAsset<ConstructStatDataConfig>(match.ConstructStat.Id);
  // Every lookup is checked before the entity is created, so an unknown id or an index outside its
  // table leaves the frame unchanged.
  if (!troop || !stats) return;
  // The stats row is chosen by the troop's clan, while the deploy and constructor configs are both
  // chosen by IDDeploy, so those two lists of the match config have to keep the same order.
  const ConstructStat* row = TableAt(stats->ConstructStats, static_cast<int64_t>(troop->clan));
  const auto* deploy = FindAt<DeployConfig>(f, match.DeployConfigs, troop->IDDeploy);
  const auto* config = FindAt<ConstructorDataConfig>(f, match.Constructors, troop->IDDeploy);
  const FixedVector3* frontWall = deploy ? TableAt(deploy->PosFrontWall, IndexDeploy) : nullptr;
  if (!row || !deploy || !config || !frontWall) return;

  EntityHandle e = f.Create(troop->Constructor.Id);
  if (e.IsNone()) return;
  if (auto* transform = f.Get<Transform3D>(e)) {
    transform->Position = BuildPos;
    // The position is set first, so the transform handed over for the ground cost already stands
    // at BuildPos.
    FlowFieldsHelper::IncreaseCost(f, e, *transform);
  }
  if (auto* health = f.Get<HealthComp>(e)) {
    // Both values come from the clan's row, so the construction starts at full health.
    health->HealthValue = health->MaxHealth = row->HP;
    health->clan = Clan::BUILDING;
    health->HeathConfig = config->HealthConfig;
    health->TeamID = TeamID::ALLY;
  }
  if (auto* collider = f.Get<PhysicsCollider3D>(e)) collider->Layer = Constant::ColliderLayerAllyConstruct;
  if (auto* construction = f.Get<ConstructorComp>(e)) {
    construction->FlagStartPos = FlagPos;
    construction->TroopConfigData = TroopConfigData;
    construction->SpawnPos = BuildPos;
    construction->DeployConfigData = RefTo(deploy);
    construction->ConstructorID = ConstructorID;
    construction->ConstructorConfigData = RefTo(config);
    construction->MaxColumn = row->MaxColumn;
    construction->MaxTroop = row->MaximumTroops;
    // Frees a list the component may already hold before its field is overwritten.
    f.FreeList(construction->Allies);
    construction->Allies = f.AllocateList<EntityHandle>(3);
    construction->PosFrontWall = *frontWall;
    construction->IndexConstruct = IndexDeploy;
    // This has to follow the TroopConfigData and MaxTroop assignments, because ArmyCapOf reads
    // both. With population 2 and MaximumTroops 5 the cap rises by 10, and
    // HeathCompConfigConstruct::OnEntityDie takes it back.
    Game(f).MaxTroops += ArmyCapOf(f, *construction);
  }
  GiveEffectList(f, e);
}

}  // namespace Sim
