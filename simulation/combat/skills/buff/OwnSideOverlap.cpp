/*
 * Queries a sphere around a unit and keeps two cases apart: no transform gives nullopt, no
 * collider an empty list.
 */
#include "simulation/combat/skills/buff/OwnSideOverlap.h"

#include "platform/sim/Frame.h"
#include "platform/sim/Transform3D.h"

namespace Sim::OwnSideOverlap {

std::optional<std::vector<Hit3D>> Around(Frame& f, EntityHandle unit, Fixed radius) {
  const Transform3D* transform = f.Get<Transform3D>(unit);
  if (!transform) return std::nullopt;
  const PhysicsCollider3D* collider = f.Get<PhysicsCollider3D>(unit);
  if (!collider) return std::vector<Hit3D>{};
  // Layer 3 gives mask 8; `& 31` keeps the shift below 32.
  int32_t mask = int32_t{1} << (collider->Layer & 31);
  return f.Physics().OverlapSphere(transform->Position, radius, mask, QueryOptions::HitAll);
}

}  // namespace Sim::OwnSideOverlap
