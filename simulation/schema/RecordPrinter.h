#pragma once
// Readable text of schema records, fields in declaration order: enumerations by
// their value names, flag sets as names joined by |, references as their id.
// Long fixed arrays print their length and their hash, not every element.
#include <cstdio>
#include <string>
#include <type_traits>

#include "simulation/schema/AssetRef.h"
#include "simulation/schema/Enum.h"
#include "simulation/schema/Record.h"
#include "simulation/schema/RecordHash.h"
#include "simulation/schema/Types.h"

namespace Sim {

inline constexpr std::size_t PrintedArrayLimit = 10;

std::string PrintFixed(Fixed value);

template <class E>
std::string PrintEnum(E value) {
  using U = std::underlying_type_t<E>;
  if constexpr (IsFlagSet<E>) {
    std::string text;
    for (const auto& entry : EnumInfo<E>::Entries)
      if (HasFlag(value, entry.Value)) text += (text.empty() ? "" : "|") + std::string(entry.Name);
    return text.empty() ? "0" : text;
  } else {
    std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<U>(value)) : std::string(name);
  }
}

template <class T>
std::string PrintValue(const T& value);

template <FieldListed R>
std::string PrintRecord(const R& record) {
  std::string text = std::string(R::SchemaName) + " {";
  bool first = true;
  VisitDeclared(record, [&](std::string_view name, const auto& field) {
    text += (first ? " " : ", ") + std::string(name) + ": " + PrintValue(field);
    first = false;
  });
  return text + (first ? "}" : " }");
}

template <class T>
std::string PrintValue(const T& value) {
  if constexpr (std::is_same_v<T, bool32>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    return PrintEnum(value);
  } else if constexpr (std::is_same_v<T, Fixed>) {
    return PrintFixed(value);
  } else if constexpr (std::is_same_v<T, FixedVector2>) {
    return "(" + PrintFixed(value.X) + ", " + PrintFixed(value.Y) + ")";
  } else if constexpr (std::is_same_v<T, FixedVector3>) {
    return "(" + PrintFixed(value.X) + ", " + PrintFixed(value.Y) + ", " + PrintFixed(value.Z) + ")";
  } else if constexpr (std::is_same_v<T, EntityHandle>) {
    return value.IsNone() ? "none" : "E" + std::to_string(value.Index) + "v" + std::to_string(value.Version);
  } else if constexpr (std::is_same_v<T, AssetId>) {
    return value.IsNone() ? "none" : "asset " + std::to_string(value.Value);
  } else if constexpr (IsAssetRef<T>) {
    return PrintValue(value.Id);
  } else if constexpr (IsFrameList<T>) {
    return value.IsNone() ? "list none" : "list " + std::to_string(value.Index) + "v" + std::to_string(value.Version);
  } else if constexpr (FieldListed<T>) {
    return PrintRecord(value);
  } else if constexpr (requires { std::tuple_size<T>::value; typename T::value_type; }) {
    if (value.size() > PrintedArrayLimit)
      return "[" + std::to_string(value.size()) + " items, hash " + std::to_string(FoldHash(value)) + "]";
    std::string text = "[";
    for (std::size_t i = 0; i < value.size(); ++i) text += (i ? ", " : "") + PrintValue(value[i]);
    return text + "]";
  } else {
    return std::to_string(value);
  }
}

}  // namespace Sim
