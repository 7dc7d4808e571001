/*
 * Halts each entity that has a body, an attack and a movement component, then disables the systems
 * that drive such units.
 */
#include "simulation/rules/battle/GameOver.h"

#include "simulation/rules/common/Battle.h"

namespace Sim {

void StopBattlefield(Frame& f) {
  for (auto [e, body, attack, move] : f.Filter<PhysicsBody3D, AttackComp, MoveComp>()) {
    MoveOps::StopMove(*move);
    // StopMove writes only the MoveComp, so the body's velocity has to be zeroed here.
    body->Velocity = FixedVector3::Zero();
    HFSM::Remove(f, e);
    attack->attack.IsCanAttack = false;
  }
  f.SystemDisable<FlowFieldSteeringSystem>();
  f.SystemDisable<AttackSystem>();
  f.SystemDisable<HFSMSystem>();
}

}  // namespace Sim
