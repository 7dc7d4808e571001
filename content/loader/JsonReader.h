#pragma once
// Reads authored values from JSON by the same field lists that serialise, hash and print
// the records. Authoring forms:
//   integers    JSON integers within the field's range       bool / bool32   true, false
//   Fixed       an integer, a decimal number or decimal text ("0.3"), converted by the fixed-point parser
//   vectors     [x, y] / [x, y, z] of Fixed                  enumerations    the value's name ("ALLY")
//   flag sets   a list of names (["IsEfStun", "NONE"])      strings         JSON strings
//   references  the asset's address ("battle/test/Counter") or null for none
//   lists       JSON arrays                                  records         objects of their fields
//   entities    (in entity templates) the map entity's index + 1, 0 for none
// In config assets every field of the class is required; in entity templates a missing
// field keeps its zero value. Unknown fields are errors everywhere.
#include <array>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/loader/ContentError.h"
#include "platform/hfsm/HFSMGraph.h"
#include "platform/sim/Assets.h"
#include "platform/sim/EntityPrototype.h"
#include "platform/sim/SimulationConfig.h"
#include "simulation/schema/AssetRef.h"
#include "simulation/schema/Enum.h"
#include "simulation/schema/Record.h"
#include "simulation/schema/Types.h"
#include "simulation/ConfigClasses.h"

namespace Content {

using Json = nlohmann::ordered_json;

// Where a value is read: the file, the field path so far, and how references resolve.
struct ReadContext {
  std::string File;
  bool AllFieldsRequired = true;
  // Answers the id of an address and checks the asset there is of the wanted kind:
  // (address, field path, kind test, kind name) -> id; throws ContentError when not.
  std::function<Sim::AssetId(const std::string&, const std::string&,
                             const std::function<bool(const Sim::ConfigAsset&)>&, std::string_view)>
      Resolve;

  [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
    throw ContentError(File, field, reason);
  }
};

std::string Describe(const Json& value);

// The name of an asset kind in messages: a config class's own name, else the platform's.
template <class C>
inline constexpr std::string_view PlatformKindName = "asset";
template <>
inline constexpr std::string_view PlatformKindName<Sim::EntityPrototype> = "EntityPrototype";
template <>
inline constexpr std::string_view PlatformKindName<Sim::SimulationConfig> = "SimulationConfig";
template <>
inline constexpr std::string_view PlatformKindName<Sim::HFSMRoot> = "HFSMRoot";
template <>
inline constexpr std::string_view PlatformKindName<Sim::HFSMState> = "HFSMState";
template <>
inline constexpr std::string_view PlatformKindName<Sim::HFSMDecision> = "HFSMDecision";
template <>
inline constexpr std::string_view PlatformKindName<Sim::HFSMAction> = "HFSMAction";

// Field tuples of records outside the schema (the platform's), specialised where they are read.
template <class T>
struct ExternalFields;
template <>
struct ExternalFields<Sim::HFSMTransition> {
  static constexpr auto SchemaFields() {
    return std::tuple{
        Sim::Field<Sim::HFSMTransition, Sim::AssetRef<Sim::HFSMDecision>>{"Decision", &Sim::HFSMTransition::Decision,
                                                                          -1},
        Sim::Field<Sim::HFSMTransition, Sim::AssetRef<Sim::HFSMState>>{"Target", &Sim::HFSMTransition::Target, -1}};
  }
};
template <class C>
constexpr std::string_view KindName() {
  if constexpr (requires { C::SchemaName; })
    return C::SchemaName;
  else
    return PlatformKindName<C>;
}

// A number or decimal text as a Fixed; std::invalid_argument says why when it is neither.
Sim::Fixed FixedOf(const Json& value);
Sim::Fixed ReadFixed(const ReadContext& ctx, const std::string& field, const Json& value);

template <class T>
void ReadValue(const ReadContext& ctx, const std::string& field, const Json& value, T& out);

// Reads each field of a field tuple from an object, refusing names the tuple lacks.
template <class Owner, class FieldTuple>
void ReadFieldTuple(const ReadContext& ctx, const std::string& path, const Json& object, Owner& owner,
                    const FieldTuple& fields, std::set<std::string>& known) {
  std::apply(
      [&](const auto&... f) {
        [[maybe_unused]] auto readOne = [&](const auto& descriptor) {
          const std::string name(descriptor.Name);
          known.insert(name);
          const std::string fieldPath = path.empty() ? name : path + "." + name;
          auto it = object.find(name);
          if (it == object.end()) {
            if (ctx.AllFieldsRequired) ctx.Fail(fieldPath, "missing field");
            return;
          }
          ReadValue(ctx, fieldPath, *it, owner.*(descriptor.Member));
        };
        (readOne(f), ...);
      },
      fields);
}

inline void RefuseUnknownFields(const ReadContext& ctx, const std::string& path, const Json& object,
                                const std::set<std::string>& known) {
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!known.count(it.key())) ctx.Fail(path.empty() ? it.key() : path + "." + it.key(), "unknown field");
}

inline void RequireObject(const ReadContext& ctx, const std::string& field, const Json& value) {
  if (!value.is_object()) ctx.Fail(field, "expected an object of fields, got " + Describe(value));
}

template <class T, class FieldTuple>
void ReadRecord(const ReadContext& ctx, const std::string& path, const Json& object, T& out, const FieldTuple& fields) {
  RequireObject(ctx, path, object);
  std::set<std::string> known;
  ReadFieldTuple(ctx, path, object, out, fields, known);
  RefuseUnknownFields(ctx, path, object, known);
}

template <class T>
void ReadInteger(const ReadContext& ctx, const std::string& field, const Json& value, T& out) {
  if (!value.is_number_integer()) ctx.Fail(field, "expected an integer, got " + Describe(value));
  if (value.is_number_unsigned()) {
    auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
      ctx.Fail(field, Describe(value) + " is out of range");
    out = static_cast<T>(v);
    return;
  }
  auto v = value.get<std::int64_t>();
  if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
      v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
    ctx.Fail(field, Describe(value) + " is out of range");
  out = static_cast<T>(v);
}

template <class E>
E ReadEnumName(const ReadContext& ctx, const std::string& field, const Json& value) {
  if (!value.is_string())
    ctx.Fail(field, "expected a " + std::string(Sim::EnumInfo<E>::TypeName) + " value name, got " + Describe(value));
  auto parsed = Sim::EnumFromName<E>(value.get<std::string>());
  if (!parsed) ctx.Fail(field, Describe(value) + " is not a " + std::string(Sim::EnumInfo<E>::TypeName) + " value");
  return *parsed;
}

template <class C>
void ReadReference(const ReadContext& ctx, const std::string& field, const Json& value, Sim::AssetRef<C>& out) {
  if (value.is_null()) {
    out = {};
    return;
  }
  if (!value.is_string() || value.get<std::string>().empty())
    ctx.Fail(field, "expected an asset address or null, got " + Describe(value));
  out.Id = ctx.Resolve(
      value.get<std::string>(), field,
      [](const Sim::ConfigAsset& asset) { return dynamic_cast<const C*>(&asset) != nullptr; }, KindName<C>());
}

template <class T>
void ReadValue(const ReadContext& ctx, const std::string& field, const Json& value, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) ctx.Fail(field, "expected true or false, got " + Describe(value));
    out = value.get<bool>();
  } else if constexpr (std::is_same_v<T, Sim::bool32>) {
    bool b = false;
    ReadValue(ctx, field, value, b);
    out = b;
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(ctx, field, value, out);
  } else if constexpr (std::is_same_v<T, Sim::Fixed>) {
    out = ReadFixed(ctx, field, value);
  } else if constexpr (std::is_same_v<T, Sim::FixedVector2> || std::is_same_v<T, Sim::FixedVector3>) {
    constexpr std::size_t n = std::is_same_v<T, Sim::FixedVector2> ? 2 : 3;
    if (!value.is_array() || value.size() != n)
      ctx.Fail(field, "expected a list of " + std::to_string(n) + " numbers, got " + Describe(value));
    out.X = ReadFixed(ctx, field + "[0]", value[0]);
    out.Y = ReadFixed(ctx, field + "[1]", value[1]);
    if constexpr (n == 3) out.Z = ReadFixed(ctx, field + "[2]", value[2]);
  } else if constexpr (std::is_enum_v<T> && Sim::SchemaEnum<T>) {
    if constexpr (Sim::IsFlagSet<T>) {
      if (!value.is_array()) ctx.Fail(field, "expected a list of flag names, got " + Describe(value));
      T flags{};
      for (std::size_t i = 0; i < value.size(); ++i)
        flags = flags | ReadEnumName<T>(ctx, field + "[" + std::to_string(i) + "]", value[i]);
      out = flags;
    } else {
      out = ReadEnumName<T>(ctx, field, value);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) ctx.Fail(field, "expected text, got " + Describe(value));
    out = value.get<std::string>();
  } else if constexpr (Sim::IsAssetRef<T>) {
    ReadReference(ctx, field, value, out);
  } else if constexpr (requires {
                         typename T::value_type;
                         out.push_back(std::declval<typename T::value_type>());
                       }) {
    if (!value.is_array()) ctx.Fail(field, "expected a list, got " + Describe(value));
    out.assign(value.size(), typename T::value_type{});
    for (std::size_t i = 0; i < value.size(); ++i)
      ReadValue(ctx, field + "[" + std::to_string(i) + "]", value[i], out[i]);
  } else if constexpr (requires {
                         std::tuple_size<T>::value;
                         typename T::value_type;
                       }) {
    // A fixed array: the authored entries first, the rest stay zero.
    if (!value.is_array()) ctx.Fail(field, "expected a list, got " + Describe(value));
    if (value.size() > out.size())
      ctx.Fail(field,
               "holds " + std::to_string(value.size()) + " entries, at most " + std::to_string(out.size()) + " fit");
    for (std::size_t i = 0; i < value.size(); ++i)
      ReadValue(ctx, field + "[" + std::to_string(i) + "]", value[i], out[i]);
  } else if constexpr (Sim::FieldListed<T>) {
    ReadRecord(ctx, field, value, out, T::SchemaFields());
  } else if constexpr (requires { ExternalFields<T>::SchemaFields(); }) {
    ReadRecord(ctx, field, value, out, ExternalFields<T>::SchemaFields());
  } else {
    static_assert(sizeof(T) == 0, "no authoring form for this field type");
  }
}

}  // namespace Content
