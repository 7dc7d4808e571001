#pragma once
// Entity templates: a config asset holding a set of component values; Frame::Create(id)
// makes an entity and adds each component in the template's order.
#include <memory>
#include <span>
#include <vector>

#include "platform/sim/Assets.h"
#include "platform/sim/EntityHandle.h"

namespace Sim {

class Frame;

// Resolves the authoring form of entity references (index of a map entity plus one; 0 none).
struct MaterializeContext {
  std::span<const EntityHandle> MapEntities;

  EntityHandle Resolve(int32_t reference) const {
    if (reference <= 0 || static_cast<size_t>(reference) > MapEntities.size()) return EntityHandle::None();
    return MapEntities[static_cast<size_t>(reference) - 1];
  }
};

class ComponentPrototype {
 public:
  virtual ~ComponentPrototype() = default;
  // Sets the component on the entity; answers true when it was added, false when the entity
  // already had one (which is then replaced).
  virtual bool AddToEntity(Frame& f, EntityHandle entity, const MaterializeContext& context) const = 0;
};

// A prototype that sets a fixed component value.
template <class T>
class ComponentValuePrototype : public ComponentPrototype {
 public:
  explicit ComponentValuePrototype(const T& value) : value_(value) {}
  bool AddToEntity(Frame& f, EntityHandle entity, const MaterializeContext& context) const override;

 private:
  T value_;
};

class EntityPrototype : public ConfigAsset {
 public:
  std::vector<std::shared_ptr<const ComponentPrototype>> Components;

  template <class T>
  EntityPrototype& With(const T& value) {
    Components.push_back(std::make_shared<ComponentValuePrototype<T>>(value));
    return *this;
  }
};

}  // namespace Sim
