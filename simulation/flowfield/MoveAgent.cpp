/*
 * Turns a mover's place in its flow field into a body velocity and a heading for this tick.
 * MoveAgent asks for the direction, ends the movement when there is none, steers the old velocity
 * towards the wanted one and then chooses whether neighbours have a say. A movement that ends
 * still runs through the steering, so the body is slowed and does not simply keep its speed.
 */
#include "platform/sim/Frame.h"
#include "simulation/flowfield/FlowFieldSteeringSystem.h"
#include "simulation/flowfield/MoveDirection.h"
#include "simulation/flowfield/SteeringSupport.h"
#include "simulation/schema/Constant.h"

namespace Sim {

namespace {

// Velocities are a frame-rate-scaled share of the top speed.
constexpr Fixed VelocityScale = Fixed::FromRaw(30 * Fixed::RawOne);
constexpr Fixed RightAngle = Fixed::FromRaw(90 * Fixed::RawOne);

// Clearing CurMoveDir lets the next walk set off in any direction, since no step cancels out
// against Zero. State None also keeps the neighbour blend out of the rest of the same MoveAgent
// call.
void EndMovement(MoveComp& move) {
  move.CurMoveDir = Vector2Int::Zero;
  move.IsDeploy = false;
  move.IsHavePosition = false;
  move.IsSetPosition = false;
  move.CurSpeed = Fixed::Zero();
  move.IsMoving = false;
  move.MoveState = MoveState::None;
  move.IsSetOrderPosition = false;
}

// Separation from and alignment with moving same-team neighbours, added to newVel
// within twice the steering force.
FixedVector3 BlendWithNeighbours(Frame& f, const MoveComp& move, const FlowFieldSteeringComp* steering,
                                 const HealthComp& health, FixedVector3 position, FixedVector3 velocity,
                                 FixedVector3 newVel, EntityHandle entity) {
  FixedVector3 separation;
  int separated = 0;
  FixedVector3 velocitySum;
  int aligned = 0;
  for (const Hit3D& hit : NeighbourHits(f, steering)) {
    if (hit.Entity == entity) continue;
    const HealthComp* otherHealth = f.Get<HealthComp>(hit.Entity);
    // A neighbour without a HealthComp counts as same-team, and below, one without a MoveComp
    // counts as moving.
    if (otherHealth && otherHealth->TeamID != health.TeamID) continue;
    const Transform3D* other = f.Get<Transform3D>(hit.Entity);
    if (!other) continue;
    const MoveComp* otherMove = f.Get<MoveComp>(hit.Entity);
    if (otherMove && !otherMove->IsMoving) continue;
    const Fixed w = HitWeight(hit, steering->SeparationRadius);
    if (IsWeightInRange(w)) {
      // A smaller weight pushes harder: at 0.25 a neighbour counts four times as much as at 1.
      separation += (position - other->Position).Normalized() / w;
      ++separated;
    }
    // Alignment also takes in neighbours whose weight is out of range for separation.
    if (const PhysicsBody3D* otherBody = f.Get<PhysicsBody3D>(hit.Entity)) {
      velocitySum += otherBody->Velocity;
      ++aligned;
    }
  }
  if (separated > 0) separation = separation / Fixed::FromInt(separated) * Constant::MAX_FORCE_PUSH;
  FixedVector3 alignment;
  // MaxSpeed is a divisor below, so a zero one leaves alignment out.
  if (aligned > 0 && move.MaxSpeed.Raw != 0) {
    alignment =
        (velocitySum / Fixed::FromInt(aligned) * move.MaxSpeed - velocity) * Constant::MAX_FORCE / move.MaxSpeed;
  }
  // Alignment grows with the mover's own speed, so a mover at rest is pushed apart from its
  // neighbours but not carried along by them.
  const FixedVector3 blend = LimitLength(newVel + separation + alignment * newVel.Magnitude(), move.MaxSpeed);
  const Fixed maxForce = steering ? steering->MaxForce : Fixed::Zero();
  const FixedVector3 change = LimitLength(blend - newVel, maxForce * 2);
  return LimitLength(newVel + change, move.MaxSpeed);
}

}  // namespace

void FlowFieldSteeringSystem::MoveAgent(Frame& f, MoveComp& move, const FlowFieldPathFinderComp& finder,
                                        Transform3D& transform, PhysicsBody3D& body, const AttackComp& attack,
                                        EntityHandle entity) {
  Vector2Int step;
  FixedVector3 dir = GetMoveDirByPos(finder, transform.Position, move.MovePosition, step);
  // No turning straight back; and a cell with no way out (no step, only "up") is no way.
  if ((step != Vector2Int::Zero && step + move.CurMoveDir == Vector2Int::Zero) || dir.XZ().IsZero()) {
    dir = FixedVector3::Zero();
  }
  // Must come before EndMovement, which clears it; the other way round a stopped mover would keep
  // its last step and be barred from setting off the opposite way.
  move.CurMoveDir = step;
  if (dir.IsZero()) EndMovement(move);

  const HealthComp* health = f.Get<HealthComp>(entity);
  // Without health the movement state is already updated, but velocity and heading stay as they
  // were.
  if (!health) return;

  const FixedVector3 velocity = body.Velocity;
  FixedVector3 newVel;
  const FlowFieldSteeringComp* steering = f.Get<FlowFieldSteeringComp>(entity);
  if (steering) {
    // With a DeltaTime of 1/30 the scale cancels out and the wanted speed is MaxSpeed; with 1/60
    // it is half of that.
    const FixedVector3 desired = dir.Normalized() * move.MaxSpeed * f.DeltaTime() * VelocityScale;
    // The velocity closes in on the wanted one by at most MaxForce a call, so a sharp turn can
    // take several ticks.
    const FixedVector3 steer = LimitLength(desired - velocity, steering->MaxForce);
    newVel = velocity + steer;
    if (newVel.Magnitude() > move.MaxSpeed)
      newVel = newVel.Normalized() * (move.MaxSpeed * f.DeltaTime() * VelocityScale);
  }

  const Fixed angle = FixedVector2::Angle(dir.XZ(), newVel.XZ());
  // A mover still going more than 90 degrees off its way, or one whose target exists, takes its
  // own velocity without the neighbour blend.
  if (angle > RightAngle || f.Exists(attack.Target)) {
    body.Velocity = {newVel.X, Fixed::Zero(), newVel.Z};
  } else if (move.MoveState == MoveState::MoveToAttackEnemy) {
    body.Velocity = BlendWithNeighbours(f, move, steering, *health, transform.Position, velocity, newVel, entity);
  } else {
    body.Velocity = newVel;
  }

  // Face the way it goes; a purely vertical velocity gives no heading.
  if (body.Velocity.XZ().IsZero()) return;
  transform.LookAt({transform.Position.X + body.Velocity.X, Fixed::Zero(), transform.Position.Z + body.Velocity.Z});
}

}  // namespace Sim
