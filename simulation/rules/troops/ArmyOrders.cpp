// The rally flag and the three army-wide orders; the fourth "order" upgrades the gold mine.
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/constructions/SpawnOffset.h"
#include "simulation/rules/formations/Orders.h"
#include "simulation/rules/gold/Gold.h"

namespace Sim {
namespace {

// Starts a path from where the troop stands to its MovePosition, so the caller must have set that
// target beforehand.
void SendAlongPath(Frame& f, EntityHandle troop) {
  const auto* transform = f.Get<Transform3D>(troop);
  const auto* move = f.Get<MoveComp>(troop);
  if (transform && move)
    FlowFieldsHelper::OrderSearchAutoCorrectTarget(f, transform->Position, move->MovePosition, troop);
}

// Releases the whole squad to attack. The troops' state flags are changed one by one, so flags not
// named here keep their value.
void StartAttack(Frame& f, ConstructorComp& construction) {
  construction.State = ConstructState::ATTACK;
  for (EntityHandle troop : f.ResolveList(construction.Allies)) {
    if (auto* move = f.Get<MoveComp>(troop)) {
      move->IsDeploy = false;
      // Both position flags are set so that the troop counts as having its place already.
      move->IsSetPosition = true;
      move->IsSetOrderPosition = true;
    }
    if (auto* attack = f.Get<AttackComp>(troop))
      attack->StateAttack = ClearFlag(SetFlag(attack->StateAttack, StateAttack::OrderAttack),
                                      StateAttack::AttackGroup | StateAttack::AttackByFlag);
  }
}

// Calls the squad home: each troop drops its target and attack orders and walks to its own slot
// beside the site.
void OrderBackToConstruct(Frame& f, ConstructorComp& construction, EntityHandle site,
                          const ConstructorDataConfig& config) {
  construction.State = ConstructState::RETREAT;
  const auto* transform = f.Get<Transform3D>(site);
  if (!transform) return;
  // The rally point moves back to the site, replacing one set by the flag or by a defend order.
  construction.SpawnPos = transform->Position;
  ListView<EntityHandle> allies = f.ResolveList(construction.Allies);
  for (int32_t i = 0; i < allies.Count(); ++i) {
    EntityHandle troop = allies[i];
    if (auto* attack = f.Get<AttackComp>(troop)) attack->Target = EntityHandle::None();
    ClearAttackOrders(f, troop);
    if (auto* move = f.Get<MoveComp>(troop)) {
      move->IsSetOrderPosition = false;
      // The place in the Allies list picks the offset, so troops with different indexes can get
      // different slots.
      move->MovePosition = transform->Position + SpawnOffset(config, i);
      move->IsSetPosition = true;
      move->IsDeploy = true;
      move->MoveState = MoveState::MoveToFormationPos;
    }
  }
}

// Moves the squad to the line in front of the wall, which also becomes the rally point.
void OrderDefend(Frame& f, ConstructorComp& construction, const DeployConfig* deploy) {
  construction.State = ConstructState::HOLD;
  construction.SpawnPos = construction.PosFrontWall;
  ListView<EntityHandle> allies = f.ResolveList(construction.Allies);
  for (int32_t i = 0; i < allies.Count(); ++i) {
    EntityHandle troop = allies[i];
    auto* move = f.Get<MoveComp>(troop);
    if (!move) continue;
    // Without a deploy config the troops get no new slot, but they are still sent to the
    // MovePosition they have.
    if (deploy)
      deploy->OnlySetPositionDeploy(f, construction.MaxColumn, construction.SpawnPos, troop, i, &construction);
    // Must follow the slot step above, because the path is ordered to the MovePosition as it is at
    // this moment.
    SendAlongPath(f, troop);
    if (auto* attack = f.Get<AttackComp>(troop)) attack->IsHaveTargetPosition = false;
    move->IsDeploy = false;
    ClearAttackOrders(f, troop);
  }
}

}  // namespace

// Turns the command number into a squad state and applies it to every construction. The gold mine
// upgrade concerns no squad and leaves early; an unknown number does nothing.
void SupperCommand::Execute(Frame& f) const {
  auto order = static_cast<SuperCommandType>(CommandType);
  if (order == SuperCommandType::UpgradeGoldMine) {
    UpgradeGoldMine(f);
    return;
  }
  ConstructState state;
  switch (order) {
    case SuperCommandType::Attack:
      state = ConstructState::ATTACK;
      break;
    case SuperCommandType::BackToConstruct:
      state = ConstructState::RETREAT;
      break;
    case SuperCommandType::Defend:
      state = ConstructState::HOLD;
      break;
    default:
      return;
  }
  for (auto [site, construction] : f.Filter<ConstructorComp>()) {
    const auto* config = f.FindAsset<ConstructorDataConfig>(construction->ConstructorConfigData.Id);
    // A squad already in this state is skipped, so repeating an order does not restart it.
    // Planting the flag sets the state to NONE, after which any of the three orders works again.
    if (!config || construction->State == state) continue;
    if (state == ConstructState::ATTACK) StartAttack(f, *construction);
    if (state == ConstructState::RETREAT) OrderBackToConstruct(f, *construction, site, *config);
    if (state == ConstructState::HOLD)
      OrderDefend(f, *construction, f.FindAsset<DeployConfig>(construction->DeployConfigData.Id));
  }
}

// Moves a squad's rally point to Pos. If an enemy is close to that point the squad attacks it,
// otherwise it deploys there.
void FormationPosSet::Execute(Frame& f) const {
  auto* construction = f.Get<ConstructorComp>(ConstructorEntityref);
  if (!construction) return;
  const auto* deploy = f.FindAsset<DeployConfig>(construction->DeployConfigData.Id);
  construction->SpawnPos = Pos;
  construction->State = ConstructState::NONE;
  ListView<EntityHandle> allies = f.ResolveList(construction->Allies);
  // The new rally point and state stay in force even when there is no deploy config to move the
  // troops.
  if (!deploy) return;

  // The first troop's attack range decides the probe for the whole squad.
  const auto* lead = allies.Count() > 0 ? f.Get<AttackComp>(allies[0]) : nullptr;
  if (lead) {
    // The radius is half the lead's range: a range of 6 finds enemies within 3 of the flag. With
    // no troops, or a lead without an attack, the probe is skipped.
    auto hits = f.Physics().OverlapSphere(Pos, lead->attack.AttackRange.Half(),
                                          Constant::LayerEnemyConstruct | Constant::LayerEnemy, QueryOptions::HitAll);
    if (!hits.empty()) {
      // The whole squad gets the first hit in the order the query returns them; distance is not
      // compared.
      EntityHandle target = hits.front().Entity;
      for (int32_t i = 0; i < allies.Count(); ++i) {
        EntityHandle troop = allies[i];
        if (auto* attack = f.Get<AttackComp>(troop)) {
          attack->Target = target;
          attack->IsHaveTargetPosition = false;
          // Marks the attack as coming from the flag; StartAttack clears these same two flags when
          // a general attack is ordered.
          attack->StateAttack = SetFlag(attack->StateAttack, StateAttack::AttackGroup | StateAttack::AttackByFlag);
        }
        if (auto* move = f.Get<MoveComp>(troop)) move->IsDeploy = false;
        // The slots are still assigned around the flag, although the squad has a target to fight
        // first.
        deploy->OnlySetPositionDeploy(f, construction->MaxColumn, Pos, troop, i, construction);
      }
      return;
    }
  }
  // Nothing near the flag: each troop gets a full deploy to its slot, chosen by its index in the
  // squad.
  for (int32_t i = 0; i < allies.Count(); ++i)
    deploy->Deploy(f, construction->MaxColumn, Pos, allies[i], i, construction);
}

}  // namespace Sim
