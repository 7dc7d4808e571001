/*
 * Keeps one table of component types for the process, in which a type's id is its position, and
 * one optional globals record beside it. Registering or looking up a component first puts the
 * built-in types in place, so they take ids 0 to 3 and the game's types follow.
 */
#include "platform/sim/FrameLayout.h"

#include <stdexcept>

#include "platform/sim/FrameSerializer.h"
#include "platform/sim/PhysicsComponents.h"
#include "platform/sim/Transform3D.h"

namespace Sim {
namespace {

struct Registry {
  bool builtInsDone = false;
  std::vector<ComponentType> components;
  GlobalsType globals;
  const void* globalsKey = nullptr;
};

Registry& TheRegistry() {
  // Constructed on the first call, so registration from other static initialisers works in
  // whatever order they run.
  static Registry registry;
  return registry;
}

}  // namespace

void FrameLayout::EnsureBuiltIns() {
  Registry& r = TheRegistry();
  if (r.builtInsDone) return;
  // Set before the registrations because RegisterComponent calls this method again, which would
  // otherwise recurse without end.
  r.builtInsDone = true;
  RegisterComponent<Transform3D>("Transform3D", [](Transform3D& t, FrameSerializer& s) {
    s.Serialize(t.Position);
    s.Serialize(t.Rotation);
  });
  RegisterComponent<PhysicsBody3D>("PhysicsBody3D", [](PhysicsBody3D& b, FrameSerializer& s) {
    s.Serialize(b.Velocity);
    s.Serialize(b.Force);
    s.Serialize(b.Drag);
    s.Serialize(b.InverseMass);
    s.Serialize(b.IsKinematic);
  });
  RegisterComponent<PhysicsCollider3D>("PhysicsCollider3D", [](PhysicsCollider3D& c, FrameSerializer& s) {
    s.Serialize(c.Shape.Type);
    s.Serialize(c.Shape.Radius);
    s.Serialize(c.Shape.Extents);
    s.Serialize(c.Layer);
    s.Serialize(c.IsTrigger);
  });
  RegisterComponent<View>("View", [](View& v, FrameSerializer& s) { s.Serialize(v.ViewAsset); });
}

ComponentTypeId FrameLayout::Add(ComponentType type) {
  Registry& r = TheRegistry();
  // The 65th type throws before the table changes, since an entity's mask has no bit for it.
  if (static_cast<int>(r.components.size()) >= MaxComponentTypes) {
    throw std::length_error("frame layout: more than 64 component types");
  }
  type.Id = static_cast<ComponentTypeId>(r.components.size());
  r.components.push_back(std::move(type));
  return r.components.back().Id;
}

void FrameLayout::SetGlobals(GlobalsType type, const void* key) {
  Registry& r = TheRegistry();
  r.globals = std::move(type);
  r.globalsKey = key;
}

const void* FrameLayout::GlobalsTypeKey() { return TheRegistry().globalsKey; }

int FrameLayout::ComponentCount() {
  EnsureBuiltIns();
  return static_cast<int>(TheRegistry().components.size());
}

const ComponentType& FrameLayout::Component(ComponentTypeId id) {
  EnsureBuiltIns();
  // An id of -1 becomes a huge index, so at() throws std::out_of_range.
  return TheRegistry().components.at(static_cast<size_t>(id));
}

const GlobalsType* FrameLayout::Globals() {
  Registry& r = TheRegistry();
  // The key, not the record's contents, tells whether globals were registered.
  return r.globalsKey ? &r.globals : nullptr;
}

}  // namespace Sim
