#pragma once
// Built-in physics components: bodies (moved by the physics step) and colliders (found by
// overlap queries and raycasts).
#include <cstdint>

#include "platform/sim/AssetId.h"
#include "platform/sim/Bool32.h"
#include "platform/sim/FixedVector.h"

namespace Sim {

enum class Shape3DType : int32_t { None = 0, Sphere = 1, Box = 2 };

struct Shape3D {
  Shape3DType Type = Shape3DType::None;
  Fixed Radius;          // sphere
  FixedVector3 Extents;  // box: half sizes along x, y, z (axis-aligned: rotation is ignored)

  static constexpr Shape3D Sphere(Fixed radius) { return {Shape3DType::Sphere, radius, {}}; }
  static constexpr Shape3D Box(FixedVector3 extents) { return {Shape3DType::Box, {}, extents}; }
  // Radius of a sphere; for a box, the length of its extents.
  Fixed BoundingRadius() const;
  bool operator==(const Shape3D&) const = default;
};

struct PhysicsCollider3D {
  Shape3D Shape;
  int32_t Layer = 0;  // layer number 0..31; queries test (1 << Layer) against their mask
  Bool32 IsTrigger;

  static constexpr PhysicsCollider3D Create(Shape3D shape, int32_t layer) { return {shape, layer, false}; }
};

// A body without PhysicsBody3D is static. A kinematic body moves by its velocity only.
struct PhysicsBody3D {
  FixedVector3 Velocity;
  FixedVector3 Force;  // accumulated by AddForce, applied and cleared by the next physics step
  Fixed Drag;          // velocity *= clamp(1 - Drag * dt, 0, 1) each step
  Fixed InverseMass;
  Bool32 IsKinematic;

  static PhysicsBody3D Create(Fixed mass) {
    PhysicsBody3D body;
    body.SetMass(mass);
    return body;
  }
  // The inverse of the stored inverse mass; 0 when the inverse mass is not positive.
  Fixed Mass() const { return InverseMass.Raw > 0 ? Fixed::One() / InverseMass : Fixed::Zero(); }
  void SetMass(Fixed mass) { InverseMass = mass.Raw > 0 ? Fixed::One() / mass : Fixed::Zero(); }
  void AddForce(FixedVector3 force) { Force += force; }
};

// Marks an entity that the front end shows; ViewAsset names the view to create for it.
struct View {
  AssetId ViewAsset;
};

}  // namespace Sim
