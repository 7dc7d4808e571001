/*
 * Answers the yes/no questions that steer state-machine graphs, reading the frame afresh on each
 * call. Most nodes test one component through FlagOf, where a missing component means false;
 * IsTroopOrderAttack and IsOrderAttack answer true in that case. InRangeAttackDecision is the one
 * node that also changes its agent, so evaluating it affects what other nodes answer later.
 * IsRepeat and LastPhase ignore the agent and read the shared game controller.
 */
#include "simulation/combat/ai/Decisions.h"

#include "platform/sim/Frame.h"
#include "platform/sim/Transform3D.h"
#include "simulation/combat/attack/MyMathUtility.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/config/PhaseDataConfig.h"
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {
namespace {

// A flag of one of the agent's components; false when the agent lacks the component.
template <class C, class F>
bool FlagOf(Frame& f, EntityHandle agent, F flag) {
  const C* c = f.Get<C>(agent);
  // The null test comes first, so flag may dereference its argument freely.
  return c && flag(*c);
}

}  // namespace

bool TargetExist::Decide(Frame& f, EntityHandle agent) const {
  // Asks the frame about the stored handle, so having an AttackComp is not enough: the entity it
  // refers to must exist too.
  return FlagOf<AttackComp>(f, agent, [&](const AttackComp& a) { return f.Exists(a.Target); });
}

bool ConstructorExist::Decide(Frame& f, EntityHandle agent) const {
  return FlagOf<TroopStats>(f, agent, [&](const TroopStats& s) { return f.Exists(s.ConstructorRef); });
}

// Writes the agent's fields on every evaluation: in range it leaves group and flag orders.
bool InRangeAttackDecision::Decide(Frame& f, EntityHandle agent) const {
  AttackComp* attack = f.Get<AttackComp>(agent);
  if (!attack) return false;
  MoveComp* move = f.Get<MoveComp>(agent);
  // Both transforms are checked before the distance is measured. The limit is inclusive: with
  // AttackRange 5, a distance of exactly 5 is in range.
  if (f.Has<Transform3D>(agent) && f.Has<Transform3D>(attack->Target) &&
      MyMathUtility::RealDistance(f, agent, attack->Target) <= attack->attack.AttackRange) {
    attack->IsInRange = true;
    attack->StateAttack = ClearFlag(attack->StateAttack, StateAttack::AttackGroup | StateAttack::AttackByFlag);
    // MoveComp is optional: an agent without one can still be in range.
    if (move) move->IsSetOrderPosition = false;
    return true;
  }
  // Reached when the target is too far away and also when either side has no Transform3D. Clearing
  // IsAttacking ends the attack state that AttackAction set.
  attack->IsInRange = false;
  attack->attack.IsAttacking = false;
  return false;
}

bool HealthBelow::Decide(Frame&, EntityHandle) const { return false; }

bool IsAttackByGroup::Decide(Frame& f, EntityHandle agent) const {
  return FlagOf<AttackComp>(f, agent,
                            [](const AttackComp& a) { return HasFlag(a.StateAttack, StateAttack::AttackGroup); });
}

bool IsTroopOrderAttack::Decide(Frame& f, EntityHandle agent) const {
  const AttackComp* attack = f.Get<AttackComp>(agent);
  // Without an AttackComp the answer is true, the opposite of IsAttackByGroup.
  return !attack || HasFlag(attack->StateAttack, StateAttack::OrderAttack);
}

bool IsOrderAttack::Decide(Frame& f, EntityHandle agent) const {
  const TroopStats* stats = f.Get<TroopStats>(agent);
  // Follows the troop's ConstructorRef to its ConstructorComp. If either component is missing the
  // pointer is null and the agent counts as ordered to attack; otherwise only the ATTACK state
  // does.
  const ConstructorComp* construct = stats ? f.Get<ConstructorComp>(stats->ConstructorRef) : nullptr;
  return !construct || construct->State == ConstructState::ATTACK;
}

bool IsAttacking::Decide(Frame& f, EntityHandle agent) const {
  return FlagOf<AttackComp>(f, agent, [](const AttackComp& a) { return bool(a.attack.IsAttacking); });
}
bool IsCanAttack::Decide(Frame& f, EntityHandle agent) const {
  return FlagOf<AttackComp>(f, agent, [](const AttackComp& a) { return bool(a.attack.IsCanAttack); });
}
bool IsHaveTargetPosition::Decide(Frame& f, EntityHandle agent) const {
  // ChangeToDefaultTarget clears this flag.
  return FlagOf<AttackComp>(f, agent, [](const AttackComp& a) { return bool(a.IsHaveTargetPosition); });
}
bool IsCastingSkill::Decide(Frame& f, EntityHandle agent) const {
  // Agents without a CastSkillComp are never casting.
  return FlagOf<CastSkillComp>(f, agent, [](const CastSkillComp& c) { return bool(c.IsCasting); });
}
bool IsCanMove::Decide(Frame& f, EntityHandle agent) const {
  return FlagOf<MoveComp>(f, agent, [](const MoveComp& m) { return bool(m.IsCanMove); });
}
bool IsDeploy::Decide(Frame& f, EntityHandle agent) const {
  return FlagOf<MoveComp>(f, agent, [](const MoveComp& m) { return bool(m.IsDeploy); });
}
bool IsHavePosition::Decide(Frame& f, EntityHandle agent) const {
  // ResetMoveState sets this flag together with IsSetPosition.
  return FlagOf<MoveComp>(f, agent, [](const MoveComp& m) { return bool(m.IsHavePosition); });
}
bool IsMoving::Decide(Frame& f, EntityHandle agent) const {
  return FlagOf<MoveComp>(f, agent, [](const MoveComp& m) { return bool(m.IsMoving); });
}
bool IsOrderPostion::Decide(Frame& f, EntityHandle agent) const {
  // InRangeAttackDecision clears this flag once the target is in range, so the answer can change
  // within one evaluation of a graph.
  return FlagOf<MoveComp>(f, agent, [](const MoveComp& m) { return bool(m.IsSetOrderPosition); });
}
bool IsSetPosition::Decide(Frame& f, EntityHandle agent) const {
  // False after SetPositionNavMeshAction has asked for a path, true again after ResetMoveState.
  return FlagOf<MoveComp>(f, agent, [](const MoveComp& m) { return bool(m.IsSetPosition); });
}
bool IsStartMoving::Decide(Frame& f, EntityHandle agent) const {
  return FlagOf<MoveComp>(f, agent, [](const MoveComp& m) { return bool(m.IsStartMoving); });
}

// The same answer for every agent of the frame.
bool IsRepeat::Decide(Frame& f, EntityHandle) const { return GlobalGameController(f).IsRepeat; }

bool LastPhase::Decide(Frame& f, EntityHandle) const {
  const GameController& game = GlobalGameController(f);
  const PhaseDataConfig* phases = f.FindAsset(game.PhaseData);
  // With 3 phases this is true from CurPhase 3 on and false at 2. If the phase asset is not found
  // the answer is false.
  return phases && game.CurPhase >= phases->CurPhase(f).phaseDatas.size();
}

}  // namespace Sim
