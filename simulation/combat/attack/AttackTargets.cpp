// Target searches of troops, enemies and attacking walls, and sharing a target with the
// idle troops of the same construction.
#include <optional>

#include "platform/sim/Frame.h"
#include "platform/sim/Physics3D.h"
#include "platform/sim/Transform3D.h"
#include "simulation/combat/attack/MyMathUtility.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/config/AttackLogicConfig.h"
#include "simulation/schema/config/DeployConfig.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {
namespace {

enum class WallRule { Troops, Enemies, None };

bool IsPassedOver(Frame& f, EntityHandle entity, WallRule rule) {
  if (f.Has<SkeletonComp>(entity)) return true;
  if (rule == WallRule::Troops) return AttackComp::TroopCheckWall(f, entity);
  if (rule == WallRule::Enemies) return AttackComp::EnemyCheckWall(f, entity);
  return false;
}

// The nearest hit of the attacker's target query that the side may take; on equal edge
// distance the earlier hit stays. Hits are not tested for liveness. The hits are walked from
// the attacker outward: one that cannot come as near as the best so far is passed over at
// once, and the walk ends when none left can.
class NearestCandidate final : public OutwardSearch {
 public:
  NearestCandidate(Frame& f, EntityHandle e, WallRule rule) : f_(f), rule_(rule), own_(MyMathUtility::ExtentOf(f, e)) {}

  void Visit(const QueryTouch& touch) override {
    const MyMathUtility::Extent other = MyMathUtility::ExtentOf(f_, touch.Entity);
    if (best_ && !MyMathUtility::RealDistanceAtMost(own_, other, bestDistance_)) return;
    if (IsPassedOver(f_, touch.Entity, rule_)) return;
    const Fixed distance = MyMathUtility::RealDistance(own_, other);
    if (!best_ || distance < bestDistance_ || (distance == bestDistance_ && QueryTouch::Before(touch, *best_))) {
      best_ = touch;
      bestDistance_ = distance;
    }
  }
  // A hit's radius in the edge distance is its sphere radius or box half size, or the own one.
  bool Done(const Bound& bound) override {
    if (!best_) return false;
    const Fixed ownRadius = own_.Radius.value_or(Fixed::Zero());
    return bound.Centres - (ownRadius + FixedMath::Max(bound.Radius, ownRadius)) > bestDistance_;
  }
  EntityHandle Best() const { return best_ ? best_->Entity : EntityHandle::None(); }

 private:
  Frame& f_;
  WallRule rule_;
  MyMathUtility::Extent own_;
  std::optional<QueryTouch> best_;
  Fixed bestDistance_;
};

// Every caller has made sure the attacker has a transform.
EntityHandle BestCandidate(Frame& f, EntityHandle e, const AttackComp& comp, WallRule rule) {
  NearestCandidate search(f, e, rule);
  f.Physics().WalkQueryTouches(comp.attack.QueryIndex, f.Get<Transform3D>(e)->Position, search);
  return search.Best();
}

void ValidateTarget(Frame& f, AttackComp& comp) {
  if (!f.Exists(comp.Target)) comp.Target = EntityHandle::None();
}

// In a deny mode a side passes over the opposing walls, except attacking walls that deal damage.
bool IsDeniedWall(Frame& f, EntityHandle entity, ModeState denyFlag, bool32 WallBaseComp::*isWall,
                  bool32 WallBaseComp::*isAttackingWall) {
  const WallBaseComp* wall = f.Get<WallBaseComp>(entity);
  if (!wall || !HasFlag(GlobalGameController(f).ModeState, denyFlag) || !(wall->*isWall)) return false;
  const AttackComp* attack = f.Get<AttackComp>(entity);
  return !(wall->*isAttackingWall) || (attack && attack->attack.Damage == Fixed::Zero());
}

}  // namespace

bool AttackComp::TroopCheckWall(Frame& f, EntityHandle entity) {
  return IsDeniedWall(f, entity, ModeState::ENEMYWALLDENY, &WallBaseComp::IsEnemyWall,
                      &WallBaseComp::IsEnemyWallAttack);
}

bool AttackComp::EnemyCheckWall(Frame& f, EntityHandle entity) {
  return IsDeniedWall(f, entity, ModeState::WALLDENY, &WallBaseComp::IsWall, &WallBaseComp::IsWallAttack);
}

void AttackComp::ActiveWhenFound(Frame& f, EntityHandle e) {
  const AttackComp* comp = f.Get<AttackComp>(e);
  if (!comp) return;
  if (const AttackCompLogicConfig* config = f.FindAsset(comp->AttackConfig))
    config->OnFoundTarget(f, e, comp->Target, comp->attack.Damage);
}

void AttackComp::FindTarget(Frame& f, EntityHandle e) {
  AttackComp* comp = f.Get<AttackComp>(e);
  MoveComp* move = f.Get<MoveComp>(e);
  if (!comp || !move || !f.Has<Transform3D>(e)) return;
  if (move->IsDeploy) {
    comp->Target = EntityHandle::None();
    return;
  }
  const EntityHandle best = BestCandidate(f, e, *comp, WallRule::Troops);
  ValidateTarget(f, *comp);
  if (!best.IsNone() && !(best == comp->Target)) {
    ActiveWhenFound(f, e);
    if (!(comp = f.Get<AttackComp>(e))) return;  // the hook's casts may end the searcher
    if (!HasFlag(comp->StateAttack, StateAttack::AttackByFlag)) {
      comp->attack.IsChangeTarget = true;
      comp->IsHaveTargetPosition = false;
      comp->Target = best;
      AttackByGroup(f, e, best);
      if (!(comp = f.Get<AttackComp>(e))) return;
    }
  } else if (best.IsNone()) {
    if (!HasFlag(comp->StateAttack, StateAttack::OrderAttack | StateAttack::AttackGroup)) {
      comp->Target = EntityHandle::None();
    } else if (HasFlag(comp->StateAttack, StateAttack::OrderAttack) && !move->IsSetOrderPosition) {
      move->IsSetOrderPosition = true;
      move->IsSetPosition = true;
    }
  }
  comp->attack.IsAttacking = false;
}

void AttackComp::EnemyFindTarget(Frame& f, EntityHandle e) {
  const Transform3D* transform = f.Get<Transform3D>(e);
  if (!transform || !f.Has<AttackComp>(e)) return;
  if (MoveComp* move = f.Get<MoveComp>(e)) {
    // Standing on the last marker sends the enemy back; any such marker does, so only the
    // markers are tested, not every collider around.
    for (auto [marker, check] : f.Filter<CheckPosition>()) {
      if (check->IndexPosition == 10 &&
          f.Physics().Touches(marker, transform->Position, Fixed::One(), Constant::LayerGround)) {
        move->MovePosition = move->DefaultPosition;
        break;
      }
    }
  }
  AttackComp* comp = f.Get<AttackComp>(e);
  const EntityHandle best = BestCandidate(f, e, *comp, WallRule::Enemies);
  ValidateTarget(f, *comp);
  if (!best.IsNone() && !(best == comp->Target)) {
    ActiveWhenFound(f, e);
    if (!(comp = f.Get<AttackComp>(e))) return;
    comp->attack.IsChangeTarget = true;
    comp->Target = best;
    comp->IsHaveTargetPosition = false;
  } else if (best.IsNone()) {
    comp->Target = EntityHandle::None();
    comp->attack.IsChangeTarget = true;
  }
  comp->attack.IsAttacking = false;
}

void AttackComp::WallFindTarget(Frame& f, EntityHandle e) {
  AttackComp* comp = f.Get<AttackComp>(e);
  if (!comp || !f.Has<Transform3D>(e)) return;
  const EntityHandle best = BestCandidate(f, e, *comp, WallRule::None);
  ValidateTarget(f, *comp);
  if (best.IsNone()) {
    comp->Target = EntityHandle::None();
    comp->attack.IsAttacking = false;
  } else if (!(best == comp->Target)) {
    comp->attack.IsChangeTarget = true;
    comp->Target = best;
    comp->attack.IsAttacking = true;
  }
}

void AttackComp::AttackByGroup(Frame& f, EntityHandle e, EntityHandle TargetGr) {
  const TroopStats* stats = f.Get<TroopStats>(e);
  if (!stats) return;
  const ConstructorComp* construct = f.Get<ConstructorComp>(stats->ConstructorRef);
  if (!construct) return;
  if (AttackComp* own = f.Get<AttackComp>(e)) own->StateAttack = SetFlag(own->StateAttack, StateAttack::AttackGroup);
  for (EntityHandle troop : f.ResolveList(construct->Allies)) {
    AttackComp* other = f.Get<AttackComp>(troop);
    if (troop.IsNone() || !other || !other->Target.IsNone()) continue;
    other->Target = TargetGr;
    other->IsHaveTargetPosition = false;
    other->attack.IsChangeTarget = true;
    other->StateAttack = SetFlag(other->StateAttack, StateAttack::AttackGroup);
    other->attack.IsAttacking = false;
  }
}

}  // namespace Sim
