#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/nrbf/Records.h"

namespace Nrbf {

using ObjectId = int32_t;

// The declared type of a member or of an array's elements.
struct TypeInfo {
  BinaryType kind = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
  std::string className;                           // SystemClass and Class
  std::string library;                             // Class: the library's name

  bool operator==(const TypeInfo&) const = default;
};

// A primitive kept as its raw little-endian bits.
struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  uint64_t bits = 0;

  bool operator==(const Primitive&) const = default;
};

// A member value or array element: a primitive, a null or a reference.
struct Value {
  enum class Kind : uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  Primitive primitive;
  ObjectId reference = 0;

  static Value Null() { return {}; }
  static Value Of(Primitive p) { return {Kind::Primitive, p, 0}; }
  static Value Ref(ObjectId id) { return {Kind::Reference, {}, id}; }
};

struct ClassInfo {
  std::string name;
  bool system = false;  // a platform class (no library)
  std::string library;  // user classes: the library's name
  std::vector<std::string> memberNames;
  std::vector<TypeInfo> memberTypes;
};

// One object of the graph: a class instance or a one-dimensional array.
struct Object {
  enum class Kind : uint8_t { Class, Array };
  Kind kind = Kind::Class;
  std::shared_ptr<const ClassInfo> classInfo;  // Class
  TypeInfo elementType;                        // Array
  std::vector<Value> values;                   // members in order, or elements
};

struct Graph {
  ObjectId root = 0;
  std::map<ObjectId, Object> objects;

  // The object behind an id; throws Error when it does not exist.
  const Object& At(ObjectId id) const;
};

}  // namespace Nrbf
