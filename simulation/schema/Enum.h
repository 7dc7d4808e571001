#pragma once
// Enumerations are declared through one value list each, so that the printer
// and the content loader know every value's name without a second copy.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Sim {

template <class E>
struct EnumEntry {
  std::string_view Name;
  E Value;
};

// Specialised by SIM_ENUM / SIM_FLAGS for every schema enumeration.
template <class E>
struct EnumInfo;

template <class E>
concept SchemaEnum = requires {
  EnumInfo<E>::Entries;
};

template <class E>
constexpr bool IsFlagSet = EnumInfo<E>::IsFlags;

template <SchemaEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumInfo<E>::Entries)
    if (entry.Name == name) return entry.Value;
  return std::nullopt;
}

// The declared name of a value, or empty when the value is not declared.
template <SchemaEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& entry : EnumInfo<E>::Entries)
    if (entry.Value == value) return entry.Name;
  return {};
}

template <SchemaEnum E>
constexpr auto ToUnderlying(E value) {
  return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace Sim

#define SIM_ENUM_VALUE_(name, value) name = value,
#define SIM_ENUM_ENTRY_(name, value) {#name, Type::name},

// SIM_ENUM(Name, storage, LIST): LIST(X) expands X(VALUE_NAME, number) per value.
#define SIM_ENUM_DECLARE_(Name, Storage, List, Flags)                     \
  enum class Name : Storage { List(SIM_ENUM_VALUE_) };                    \
  template <>                                                             \
  struct EnumInfo<Name> {                                                 \
    using Type = Name;                                                    \
    static constexpr std::string_view TypeName = #Name;                   \
    static constexpr bool IsFlags = Flags;                                \
    static constexpr EnumEntry<Name> Entries[] = {List(SIM_ENUM_ENTRY_)}; \
  };

#define SIM_ENUM(Name, Storage, List) SIM_ENUM_DECLARE_(Name, Storage, List, false)

// A flag set: each value is one bit; values combine with | and the helpers below.
#define SIM_FLAGS(Name, List)                                                              \
  SIM_ENUM_DECLARE_(Name, std::int32_t, List, true)                                        \
  constexpr Name operator|(Name a, Name b) {                                               \
    return static_cast<Name>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b)); \
  }                                                                                        \
  constexpr Name operator&(Name a, Name b) {                                               \
    return static_cast<Name>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)); \
  }                                                                                        \
  constexpr Name operator~(Name a) { return static_cast<Name>(~static_cast<std::int32_t>(a)); }
