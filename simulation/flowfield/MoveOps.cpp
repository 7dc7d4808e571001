/*
 * Switches a mover's movement state on and off by writing its MoveComp flags and speed.
 */
#include "simulation/flowfield/MoveOps.h"

#include "platform/sim/Frame.h"

namespace Sim::MoveOps {

void StartMove(Frame& f, EntityHandle entity) {
  MoveComp* move = f.Get<MoveComp>(entity);
  if (!move) return;
  move->IsOdered = false;
  move->IsHavePosition = true;
  // 0xc000 / 0x10000 = 0.75; a mover already under way keeps its speed when a new search runs.
  if (move->CurSpeed.Raw == 0) move->CurSpeed = move->MaxSpeed * Fixed::FromRaw(0xc000);
  move->IsMoving = true;
  if (PhysicsBody3D* body = f.Get<PhysicsBody3D>(entity)) body->Drag = Fixed::Zero();
}

void StopMove(MoveComp& move) {
  move.IsDeploy = false;
  move.CurSpeed = Fixed::Zero();
  move.IsHavePosition = false;
  move.IsMoving = false;
  move.MoveState = MoveState::None;
}

}  // namespace Sim::MoveOps
