/*
 * Decides for one mover after another whether it fights, walks or stands, and sets its velocity or
 * drag to match. Update deals with a fall out of the world first, then takes one branch: an
 * attacker stops, a walking mover gains speed and goes through MoveAgent, a standing one brakes
 * and may be sent back. The push from neighbours comes last because it adds to the velocity that
 * the branch left in the body.
 */
#include "simulation/flowfield/FlowFieldSteeringSystem.h"

#include "platform/sim/Frame.h"
#include "simulation/flowfield/FlowFieldsHelper.h"
#include "simulation/flowfield/MoveOps.h"
#include "simulation/flowfield/SteeringSupport.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/Signals.h"

namespace Sim {

namespace {

// At or below this height a mover has fallen out of the world.
constexpr Fixed FallOutHeight = Fixed::FromRaw(-21845);
// As a dot product of unit vectors, one half is 60 degrees: a standing mover is pushed sideways
// only by a neighbour heading for it more closely than that.
constexpr Fixed StandingPushTurn = Fixed::FromRaw(Fixed::RawOne / 2);

void Brake(PhysicsBody3D& body) { body.Drag = body.Mass().Half(); }

bool HasLostTarget(const AttackComp& attack) { return attack.Target.IsNone() || !attack.IsHaveTargetPosition; }

// Counts down the return timer; true when it ran out and no request is pending, after
// sending the mover back to its move position.
bool SendBackWhenTimerRunsOut(Frame& f, EntityHandle entity, MoveComp& move, const Transform3D& transform,
                              bool stopFirst) {
  // The timer runs down even while a request is pending, so it can sink below zero and the mover
  // is then sent back on the first call after IsOdered clears.
  move.TimeBackToFlag -= f.DeltaTime();
  if (move.TimeBackToFlag > Fixed::Zero() || move.IsOdered) return false;
  if (stopFirst) MoveOps::StopMove(move);
  FlowFieldsHelper::OrderSearchAutoCorrectTarget(f, transform.Position, move.MovePosition, entity);
  return true;
}

// Heavier (or equal) neighbours push the mover away from them, sideways when it stands in their way.
void PushFromNeighbours(Frame& f, EntityHandle entity, const MoveComp& move, const Transform3D& transform,
                        PhysicsBody3D& body, const PhysicsCollider3D& collider) {
  const Fixed ownMass = body.Mass();
  const Fixed radius = collider.Shape.BoundingRadius();
  const Fixed strength = move.IsMoving ? Constant::MAX_FORCE_WHENMOVING : Constant::MAX_FORCE;
  for (const Hit3D& hit : NeighbourHitsInRange(f, f.Get<FlowFieldSteeringComp>(entity), entity, radius)) {
    if (hit.Entity == entity) continue;
    const Transform3D* other = f.Get<Transform3D>(hit.Entity);
    if (!other || !IsWeightInRange(HitWeight(hit, radius))) continue;
    const PhysicsBody3D* otherBody = f.Get<PhysicsBody3D>(hit.Entity);
    // Lighter neighbours are passed over, while two movers of equal mass can push each other.
    if (!otherBody || otherBody->Mass() < ownMass) continue;
    if (move.IsMoving) {
      const MoveComp* otherMove = f.Get<MoveComp>(hit.Entity);
      // A walking mover ignores neighbours that stand still, but one without a MoveComp still
      // pushes it.
      if (otherMove && !otherMove->IsMoving) continue;
    }
    const FixedVector3 heading = FixedVector3{otherBody->Velocity.X, Fixed::Zero(), otherBody->Velocity.Z}.Normalized();
    FixedVector3 side{-heading.Z, Fixed::Zero(), heading.X};
    const FixedVector3 offset = transform.Position - other->Position;
    FixedVector3 away = FixedVector3{offset.X, Fixed::Zero(), offset.Z}.Normalized();
    const Fixed ahead = FixedVector3::Dot(heading, away);
    if (ahead > (move.IsMoving ? Fixed::Zero() : StandingPushTurn)) {
      // Take the perpendicular on the mover's own side of the neighbour's path, so it gives way
      // outward and does not cross in front.
      if (FixedVector3::Dot(side, away) < Fixed::Zero()) side = -side;
      // Dead ahead (1) the push points midway between away and side; at 0.6 it goes 0.3 of the way
      // to the side.
      away = FixedVector3::Lerp(away, side, ahead.Half());
    }
    // Limited after each neighbour, so a crowd cannot add up to more than MaxSpeed, though the
    // order of the hits can affect the result.
    body.Velocity = LimitLength(body.Velocity + away * strength, move.MaxSpeed);
    body.Velocity.Y = Fixed::Zero();
  }
  body.Velocity.Y = Fixed::Zero();
}

}  // namespace

void FlowFieldSteeringSystem::Update(Frame& f) {
  for (auto [entity, move, attack, finder, body, transform, collider, stats] :
       f.Filter<MoveComp, AttackComp, FlowFieldPathFinderComp, PhysicsBody3D, Transform3D, PhysicsCollider3D,
                TroopStats>()) {
    if (transform->Position.Y <= FallOutHeight) {
      // The death handlers take the mover from here; the rest wait for the next tick.
      GameSignals::OnDeath(f, entity);
      return;
    }
    if (attack->attack.IsAttacking) {
      // The brake is set once, on the tick the mover stops; the push below still reaches it on
      // later ticks.
      if (move->IsMoving) {
        move->IsMoving = false;
        Brake(*body);
      }
    } else if (!move->IsCanMove) {
      // This skips the push as well, so the body is left as it is.
      continue;
    } else if (move->IsMoving) {
      if (move->MoveState == MoveState::MoveToAttackEnemy && HasLostTarget(*attack) &&
          SendBackWhenTimerRunsOut(f, entity, *move, *transform, true)) {
        // The new state takes the mover out of the chase test above, so its walk back is not
        // counted down and ordered again.
        move->MoveState = MoveState::MoveToFormationPos;
        continue;
      }
      move->CurSpeed =
          move->CurSpeed < move->MaxSpeed ? move->CurSpeed + move->Accelation * f.DeltaTime() : move->MaxSpeed;
      // This may end the movement, and the push below then treats the mover as standing.
      MoveAgent(f, *move, *finder, *transform, *body, *attack, entity);
    } else {
      Brake(*body);
      if (move->MoveState != MoveState::None && HasLostTarget(*attack) &&
          SendBackWhenTimerRunsOut(f, entity, *move, *transform, false)) {
        continue;
      }
    }
    PushFromNeighbours(f, entity, *move, *transform, *body, *collider);
  }
}

}  // namespace Sim
