/*
 * Carries out the effects of state-machine graphs on one agent. An Update fetches the components
 * it needs and does nothing if a required one is missing; it then calls AttackComp's functions or
 * sets flags that the decision nodes read back. The actions keep no state of their own, so all
 * results live in the frame's components.
 */
#include "simulation/combat/ai/Actions.h"

#include "platform/sim/Frame.h"
#include "platform/sim/Transform3D.h"
#include "simulation/flowfield/FlowFieldsHelper.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/Signals.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

void FindTarget::Update(Frame& f, EntityHandle agent) const {
  if (f.Has<AttackComp>(agent)) AttackComp::FindTarget(f, agent);
}

void EnemyFindTarget::Update(Frame& f, EntityHandle agent) const {
  if (f.Has<AttackComp>(agent)) AttackComp::EnemyFindTarget(f, agent);
}

void OrderAttack::Update(Frame& f, EntityHandle agent) const {
  if (f.Has<AttackComp>(agent)) AttackComp::OrderAttack(f, agent);
}

// A unit that reaches its target after a chase waits one full interval before its first attack.
void SetTargetNavMeshAction::Update(Frame& f, EntityHandle agent) const {
  AttackComp* attack = f.Get<AttackComp>(agent);
  if (!attack) return;
  AttackComp::RestartAttackTimer(*attack);
  AttackComp::MoveToTarget(f, agent);
}

// As an update action it repeats every tick: the held cell and the facing follow the target.
void AttackAction::Update(Frame& f, EntityHandle agent) const {
  AttackComp* attack = f.Get<AttackComp>(agent);
  if (!attack) return;
  // Set before the transform check, so an agent without a Transform3D still counts as attacking.
  attack->attack.IsAttacking = true;
  Transform3D* transform = f.Get<Transform3D>(agent);
  if (!transform) return;
  // Copied before the signal, so the aim below does not depend on the attack pointer afterwards.
  const EntityHandle target = attack->Target;
  if (f.Has<FlowFieldPathFinderComp>(agent))
    GameSignals::InceaseCostCell(f, static_cast<i16>(FlowFieldsHelper::GetCellIndexByPos(transform->Position)), agent);
  // Fetched again because the signal runs other code, after which the earlier pointer is not
  // relied on.
  transform = f.Get<Transform3D>(agent);
  if (const Transform3D* aim = f.Get<Transform3D>(target); aim && transform) transform->LookAt(aim->Position);
}

void SetPositionNavMeshAction::Update(Frame& f, EntityHandle agent) const {
  MoveComp* move = f.Get<MoveComp>(agent);
  const Transform3D* transform = f.Get<Transform3D>(agent);
  // An agent with IsOdered set keeps its current movement untouched.
  if (!move || move->IsOdered || !transform) return;
  FlowFieldsHelper::OrderSearchAutoCorrectTarget(f, transform->Position, move->MovePosition, agent);
  // Fetched again after the search call. ResetMoveState sets this flag back to true.
  if ((move = f.Get<MoveComp>(agent))) move->IsSetPosition = false;
  AttackComp* attack = f.Get<AttackComp>(agent);
  // Only agents with a CastSkillComp drop their attack here; others keep IsAttacking as it was.
  if (attack && f.Has<CastSkillComp>(agent)) attack->attack.IsAttacking = false;
}

void ResetMoveState::Update(Frame& f, EntityHandle agent) const {
  if (MoveComp* move = f.Get<MoveComp>(agent)) {
    move->IsHavePosition = true;
    move->IsSetPosition = true;
  }
}

void ChangeToDefaultTarget::Update(Frame& f, EntityHandle agent) const {
  if (AttackComp* attack = f.Get<AttackComp>(agent)) attack->IsHaveTargetPosition = false;
}

}  // namespace Sim
