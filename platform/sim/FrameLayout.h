#pragma once
// Process-wide registry of what a frame holds: the component types, in registration order
// (the platform's built-in ones first: Transform3D, PhysicsBody3D, PhysicsCollider3D, View),
// and the game's globals record. Frames copy, serialise and hash every component type in
// this order. Register everything once at start-up, before the first frame is made; a
// second registration of the same type changes nothing.
//
// Component types must be trivially copyable (frames are plain copies) and are created as T{}.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/sim/EntityHandle.h"

namespace Sim {

class Frame;
class FrameSerializer;

using ComponentTypeId = int32_t;

struct ComponentType {
  ComponentTypeId Id = -1;
  std::string Name;
  uint32_t Size = 0;
  std::function<void(void*)> Construct;  // placement T{}
  std::function<void(void*, FrameSerializer&)> Serialize;
  std::function<void(Frame&, EntityHandle, void*)> OnRemoved;  // empty when none
};

struct GlobalsType {
  std::string Name;
  uint32_t Size = 0;
  std::function<void(void*)> Construct;
  std::function<void(void*, FrameSerializer&)> Serialize;
};

namespace Detail {
template <class T>
inline ComponentTypeId componentTypeId = -1;
}

class FrameLayout {
 public:
  static constexpr int MaxComponentTypes = 64;  // one bit each in an entity's component mask

  template <class T>
  static ComponentTypeId RegisterComponent(std::string_view name, std::function<void(T&, FrameSerializer&)> serialize,
                                           std::function<void(Frame&, EntityHandle, T&)> onRemoved = {}) {
    static_assert(std::is_trivially_copyable_v<T>, "components are copied as plain bytes");
    static_assert(alignof(T) <= alignof(std::max_align_t), "component alignment too large");
    EnsureBuiltIns();
    if (Detail::componentTypeId<T> >= 0) return Detail::componentTypeId<T>;
    ComponentType type;
    type.Name = std::string(name);
    type.Size = sizeof(T);
    type.Construct = [](void* p) { new (p) T{}; };
    type.Serialize = [serialize](void* p, FrameSerializer& s) { serialize(*static_cast<T*>(p), s); };
    if (onRemoved) {
      type.OnRemoved = [onRemoved](Frame& f, EntityHandle e, void* p) { onRemoved(f, e, *static_cast<T*>(p)); };
    }
    Detail::componentTypeId<T> = Add(std::move(type));
    return Detail::componentTypeId<T>;
  }

  // The game's globals record (one per frame, created as G{}). A later call replaces the type
  // only while no frame has been made.
  template <class G>
  static void RegisterGlobals(std::string_view name, std::function<void(G&, FrameSerializer&)> serialize) {
    static_assert(std::is_trivially_copyable_v<G>, "globals are copied as plain bytes");
    static_assert(alignof(G) <= alignof(std::max_align_t), "globals alignment too large");
    GlobalsType type;
    type.Name = std::string(name);
    type.Size = sizeof(G);
    type.Construct = [](void* p) { new (p) G{}; };
    type.Serialize = [serialize](void* p, FrameSerializer& s) { serialize(*static_cast<G*>(p), s); };
    SetGlobals(std::move(type), GlobalsKey<G>());
  }

  // -1 when T is not registered.
  template <class T>
  static ComponentTypeId IdOf() {
    if (Detail::componentTypeId<T> < 0) EnsureBuiltIns();  // built-ins register on first use
    return Detail::componentTypeId<T>;
  }
  template <class G>
  static bool GlobalsAre() {
    return GlobalsTypeKey() == GlobalsKey<G>();
  }

  static int ComponentCount();
  static const ComponentType& Component(ComponentTypeId id);
  static const GlobalsType* Globals();  // nullptr when the game registered none

 private:
  template <class G>
  static const void* GlobalsKey() {
    static const char key = 0;
    return &key;
  }
  static void EnsureBuiltIns();
  static ComponentTypeId Add(ComponentType type);
  static void SetGlobals(GlobalsType type, const void* key);
  static const void* GlobalsTypeKey();
};

}  // namespace Sim
