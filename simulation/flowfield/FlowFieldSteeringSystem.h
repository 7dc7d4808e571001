#pragma once

#include "platform/sim/PhysicsComponents.h"
#include "platform/sim/Systems.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/FlowFieldRecords.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

// Index 11 of the tick: moves every mover once. It stands, walks its flow field or heads
// back to its move position after losing its target, speeds up, and is pushed aside by
// heavier neighbours. It only writes body velocity and drag and turns the transform;
// the next physics step moves the body.
class FlowFieldSteeringSystem : public TickSystem {
 public:
  void Update(Frame& f) override;

  // Sets the body's velocity along the mover's field (straight to its move position in
  // its target cell), ends the movement on arrival or when the way turns straight back,
  // blends in same-team neighbours while chasing, and faces the way it goes.
  static void MoveAgent(Frame& f, MoveComp& move, const FlowFieldPathFinderComp& finder, Transform3D& transform,
                        PhysicsBody3D& body, const AttackComp& attack, EntityHandle entity);
};

}  // namespace Sim
