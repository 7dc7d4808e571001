/*
 * Registers sphere queries ahead of the physics step and stores only their handles in the
 * components, through which the hits are fetched once that step has run.
 */
#include "simulation/flowfield/OverlapFlowFieldsSystemQuery.h"

#include "platform/sim/Frame.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/GameSchema.h"

namespace Sim {

void OverlapFlowFieldsSystemQuery::Update(Frame& f) {
  Physics3D physics = f.Physics();
  for (auto [entity, transform, collider, steering] :
       f.Filter<Transform3D, PhysicsCollider3D, FlowFieldSteeringComp>()) {
    // Detailed info is requested because steering weighs a neighbour by its hit's Penetration.
    steering->QueryIndex = physics.AddOverlapSphere(transform->Position, Constant::DETECT_RANGE, Constant::LayerAlly,
                                                    QueryOptions::HitDynamic | QueryOptions::ComputeDetailedInfo);
  }
  for (auto [entity, transform, attacker] : f.Filter<Transform3D, AttackComp>()) {
    // Radius and layer mask come from the attacker itself, so they can differ per unit.
    attacker->attack.QueryIndex = physics.AddOverlapSphere(transform->Position, attacker->attack.DetectedRange,
                                                           attacker->Layer, QueryOptions::HitAll);
  }
}

}  // namespace Sim
