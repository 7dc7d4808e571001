// The moves an attacker starts: the ordered advance to an attack position and the chase of
// its current target. Both go through the one path request of the flow fields.
#include <optional>

#include "platform/sim/Frame.h"
#include "platform/sim/Physics3D.h"
#include "platform/sim/Transform3D.h"
#include "simulation/flowfield/FlowFieldsHelper.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/config/AttackLogicConfig.h"
#include "simulation/schema/config/DeployConfig.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

namespace {

// The attack position the ground marker under the troop gives its deploy, if there is one.
std::optional<FixedVector3> MarkedAttackPosition(Frame& f, EntityHandle e, const Transform3D& transform) {
  const TroopStats* stats = f.Get<TroopStats>(e);
  const TroopStatsDataConfig* troopConfig = stats ? f.FindAsset(stats->TroopConfig) : nullptr;
  if (!troopConfig) return std::nullopt;
  const auto& deploys = f.RuntimeConfig<RuntimeConfig>().DeployConfigs;
  const auto index = static_cast<size_t>(troopConfig->IDDeploy);
  const DeployConfig* deploy = index < deploys.size() ? f.FindAsset(deploys[index]) : nullptr;
  if (!deploy) return std::nullopt;
  for (const Hit3D& hit : f.Physics().OverlapSphere(transform.Position, Fixed::One(), Constant::LayerGround)) {
    const CheckPosition* marker = f.Get<CheckPosition>(hit.Entity);
    if (!marker || marker->IndexAttackPosition >= deploy->OrderAttackDeploy.size()) continue;
    const auto& row = deploy->OrderAttackDeploy[marker->IndexAttackPosition].OrderAttackPos;
    if (marker->IndexPosition >= row.size()) continue;
    return row[marker->IndexPosition];
  }
  return std::nullopt;
}

}  // namespace

void AttackComp::OrderAttack(Frame& f, EntityHandle e) {
  const AttackComp* comp = f.Get<AttackComp>(e);
  if (!comp || f.Exists(comp->Target)) return;
  MoveComp* move = f.Get<MoveComp>(e);
  if (!move) return;
  move->IsDeploy = false;
  if (move->IsOdered) return;
  const Transform3D* transform = f.Get<Transform3D>(e);
  if (!transform) return;
  // Off the attack-position markers (a map may have none) the advance heads for the enemy base,
  // or an ordered army would stand still at home.
  move->MovePosition = MarkedAttackPosition(f, e, *transform).value_or(MatchConfig(f).EnemyBasePos);
  move->IsSetPosition = false;
  FlowFieldsHelper::OrderSearchAutoCorrectTarget(f, transform->Position, move->MovePosition, e);
}

void AttackComp::MoveToTarget(Frame& f, EntityHandle e) {
  AttackComp* comp = f.Get<AttackComp>(e);
  if (!comp) return;
  const Transform3D* target = f.Get<Transform3D>(comp->Target);
  MoveComp* move = f.Get<MoveComp>(e);
  const Transform3D* transform = f.Get<Transform3D>(e);
  if (!target || !move || move->IsOdered || !transform) return;
  move->IsStartMoving = true;
  comp->IsHaveTargetPosition = true;
  comp->attack.IsAttacking = false;
  move->IsHavePosition = false;
  move->MoveState = MoveState::MoveToAttackEnemy;
  FlowFieldsHelper::OrderSearchAutoCorrectTarget(f, transform->Position, target->Position, e);
}

}  // namespace Sim
