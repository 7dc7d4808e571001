#pragma once
// The authoring prototype of a component: the authored value of every plain field,
// and for each entity field (single, fixed array or frame-heap list) the authored
// references to map entities (index + 1, 0 for none). Materialising copies the plain
// fields, resolves the references and gives a non-empty authored list a fresh
// frame-heap list with room for exactly its entries; an empty one stays none.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/sim/EntityPrototype.h"
#include "platform/sim/Frame.h"
#include "simulation/schema/Record.h"
#include "simulation/schema/RecordHash.h"
#include "simulation/schema/Types.h"

namespace Sim {

template <class T>
constexpr bool IsEntityField =
    std::is_same_v<T, EntityHandle> || std::is_same_v<T, EntityListRef> || std::is_same_v<T, EntityHandleArray10>;

template <SchemaRecord T>
class ComponentAuthoring : public ComponentPrototype {
 public:
  // Plain fields as authored; entity fields of Value are ignored.
  T Value{};
  // Authored map-entity references, by the field's declaration index.
  std::array<std::vector<std::int32_t>, FieldCount<T>> EntityRefs{};

  T Materialize(Frame& f, const MaterializeContext& context) const {
    T component = Value;
    std::size_t index = 0;
    VisitDeclared(component, [&](std::string_view, auto& field) {
      using F = std::remove_cvref_t<decltype(field)>;
      const std::vector<std::int32_t>& refs = EntityRefs[index++];
      if constexpr (std::is_same_v<F, EntityHandle>) {
        field = refs.empty() ? EntityHandle::None() : context.Resolve(refs.front());
      } else if constexpr (std::is_same_v<F, EntityHandleArray10>) {
        field = {};
        for (std::size_t i = 0; i < refs.size() && i < field.size(); ++i) field[i] = context.Resolve(refs[i]);
      } else if constexpr (std::is_same_v<F, EntityListRef>) {
        field = EntityListRef::None();
        if (!refs.empty()) {
          field = f.AllocateList<EntityHandle>(static_cast<std::int32_t>(refs.size()));
          ListView<EntityHandle> list = f.ResolveList(field);
          for (std::int32_t ref : refs) list.Add(context.Resolve(ref));
        }
      }
    });
    return component;
  }

  bool AddToEntity(Frame& f, EntityHandle entity, const MaterializeContext& context) const override {
    return f.Set(entity, Materialize(f, context));
  }
};

}  // namespace Sim
