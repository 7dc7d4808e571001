/*
 * Turns values into text by choosing a form from their type at compile time. AppendRecord walks a
 * record's fields and hands each to AppendValue, which calls AppendRecord again for nested
 * records, so depth follows the types. All of them append to one caller-owned string; PrintRecord
 * and PrintValue wrap that for callers who want a new one.
 */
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

// Inclusive: an array of 10 is printed in full, one of 11 as length and hash.
inline constexpr std::size_t PrintedArrayLimit = 10;

// The text is exact, not rounded: a raw value of -98304 gives "-1.5".
std::string PrintFixed(Fixed value);

// Text is built by appending: GCC's restrict check misreads "literal" + string chains.
template <class E>
std::string PrintEnum(E value) {
  using U = std::underlying_type_t<E>;
  std::string text;
  // A flag value prints each named entry it has; bits without a name leave no trace, and "0"
  // appears when nothing matched.
  if constexpr (IsFlagSet<E>) {
    for (const auto& entry : EnumInfo<E>::Entries) {
      if (!HasFlag(value, entry.Value)) continue;
      if (!text.empty()) text += '|';
      text += entry.Name;
    }
    if (text.empty()) text += '0';
  } else {
    std::string_view name = EnumName(value);
    // A value without a name falls back to its number, so it stays visible in the dump.
    text += name.empty() ? std::to_string(static_cast<U>(value)) : std::string(name);
  }
  return text;
}

// Declared ahead because AppendRecord and AppendValue call each other; for built-in field types,
// argument-dependent lookup would not find the later definition.
template <class T>
void AppendValue(std::string& text, const T& value);

// A step of X 1 and Y 0 gives "Vector2Int { X: 1, Y: 0 }". Without fields, first stays true and
// the braces close up, as in "Input {}".
template <FieldListed R>
void AppendRecord(std::string& text, const R& record) {
  text += R::SchemaName;
  text += " {";
  bool first = true;
  VisitDeclared(record, [&](std::string_view name, const auto& field) {
    text += first ? " " : ", ";
    text += name;
    text += ": ";
    AppendValue(text, field);
    first = false;
  });
  text += first ? "}" : " }";
}

template <FieldListed R>
std::string PrintRecord(const R& record) {
  std::string text;
  AppendRecord(text, record);
  return text;
}

// Index 12 with version 3 and prefix "E" gives "E12v3"; the version tells apart successive users
// of one index.
inline void AppendHandle(std::string& text, const char* prefix, std::uint32_t index, std::uint32_t version) {
  text += prefix;
  text += std::to_string(index);
  text += 'v';
  text += std::to_string(version);
}

template <class T>
void AppendValue(std::string& text, const T& value) {
  if constexpr (std::is_same_v<T, bool32> || std::is_same_v<T, bool>) {
    text += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    text += PrintEnum(value);
  } else if constexpr (std::is_same_v<T, Fixed>) {
    text += PrintFixed(value);
  } else if constexpr (std::is_same_v<T, FixedVector2> || std::is_same_v<T, FixedVector3>) {
    text += '(';
    text += PrintFixed(value.X);
    text += ", ";
    text += PrintFixed(value.Y);
    if constexpr (std::is_same_v<T, FixedVector3>) {
      text += ", ";
      text += PrintFixed(value.Z);
    }
    text += ')';
  } else if constexpr (std::is_same_v<T, EntityHandle>) {
    if (value.IsNone())
      text += "none";
    else
      AppendHandle(text, "E", value.Index, value.Version);
  } else if constexpr (std::is_same_v<T, AssetId>) {
    text += value.IsNone() ? std::string("none") : std::to_string(value.Value);
  } else if constexpr (IsAssetRef<T>) {
    AppendValue(text, value.Id);
  } else if constexpr (IsFrameList<T>) {
    if (value.IsNone())
      text += "list none";
    else
      AppendHandle(text, "list ", value.Index, value.Version);
  } else if constexpr (FieldListed<T>) {
    AppendRecord(text, value);
  } else if constexpr (requires {
                         std::tuple_size<T>::value;
                         typename T::value_type;
                       }) {
    text += '[';
    if (value.size() > PrintedArrayLimit) {
      text += std::to_string(value.size());
      text += " items, hash ";
      // This is the same fold that enters the record's hash, so differing numbers in two dumps
      // prove that the arrays differ, though not at which element.
      text += std::to_string(FoldHash(value));
    } else {
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i) text += ", ";
        AppendValue(text, value[i]);
      }
    }
    text += ']';
  } else {
    // Small integers such as byte are promoted here and print as numbers, not characters.
    text += std::to_string(value);
  }
}

template <class T>
std::string PrintValue(const T& value) {
  std::string text;
  AppendValue(text, value);
  return text;
}

}  // namespace Sim
