#pragma once
// Config asset classes declare their authored fields with one field list each; a
// class's fields are its base's, then its own. The content loader reads them, the
// printer prints them. Behaviour lives in the virtual operations of each family.
//
//   #define SIM_CONFIG_FIELDS_Foo(F) F(Fixed, Speed) F(List<i32>, Costs)
//   class Foo : public ConfigAsset { public: SIM_CONFIG(Foo, ConfigAsset, SIM_CONFIG_FIELDS_Foo) };
#include <string>
#include <type_traits>
#include <vector>

#include "platform/sim/Assets.h"
#include "platform/sim/EntityPrototype.h"
#include "simulation/schema/AssetRefs.h"
#include "simulation/schema/Enums.h"
#include "simulation/schema/Record.h"
#include "simulation/schema/Types.h"

namespace Sim {

class Frame;

// Field types of config assets beyond the frame's.
using Bool = bool;
using String = std::string;
template <class T>
using List = std::vector<T>;

template <class C>
concept ConfigClass = std::is_base_of_v<ConfigAsset, C> && FieldListed<C> && requires {
  typename C::ConfigBase;
};

// visit(name, value&) for every authored field of the config, the root base's first.
template <ConfigClass C, class Visitor>
void VisitConfigFields(C& config, Visitor&& visit) {
  static_assert(std::is_same_v<typename C::SchemaSelf, C>, "each config class declares its own field list");
  using Base = typename C::ConfigBase;
  if constexpr (ConfigClass<Base>) VisitConfigFields(static_cast<Base&>(config), visit);
  VisitDeclared(config, visit);
}

}  // namespace Sim

#define SIM_CONFIG(Class, Base, List)                    \
  List(SIM_VALUE_MEMBER_) using SchemaSelf = Class;      \
  using ConfigBase = Base;                               \
  static constexpr std::string_view SchemaName = #Class; \
  static constexpr auto SchemaFields() { return std::tuple{List(SIM_VALUE_FIELD_)}; }
