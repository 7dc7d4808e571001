/*
 * Finds graph objects by id and turns type codes into text for error messages and dumps.
 */
#include "platform/nrbf/Graph.h"

#include "platform/nrbf/Error.h"

namespace Nrbf {

// Uses find because operator[] would insert an empty object and cannot be called on a const map.
// The returned reference stays valid until that object is erased, even when others are added.
const Object& Graph::At(ObjectId id) const {
  auto it = objects.find(id);
  if (it == objects.end()) throw Error("reference to missing object " + std::to_string(id));
  return it->second;
}

std::string_view PrimitiveName(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return "Boolean";
    case PrimitiveType::Byte:
      return "Byte";
    case PrimitiveType::Double:
      return "Double";
    case PrimitiveType::Int16:
      return "Int16";
    case PrimitiveType::Int32:
      return "Int32";
    case PrimitiveType::Int64:
      return "Int64";
    case PrimitiveType::SByte:
      return "SByte";
    case PrimitiveType::Single:
      return "Single";
    case PrimitiveType::UInt16:
      return "UInt16";
    case PrimitiveType::UInt32:
      return "UInt32";
    case PrimitiveType::UInt64:
      return "UInt64";
  }
  // Reached only for a value that matches no case above, such as one cast from an unchecked
  // number.
  return "?";
}

std::string_view BinaryTypeName(BinaryType type) {
  switch (type) {
    case BinaryType::Primitive:
      return "Primitive";
    case BinaryType::String:
      return "String";
    case BinaryType::Object:
      return "Object";
    case BinaryType::SystemClass:
      return "SystemClass";
    case BinaryType::Class:
      return "Class";
    case BinaryType::ObjectArray:
      return "ObjectArray";
    case BinaryType::StringArray:
      return "StringArray";
    case BinaryType::PrimitiveArray:
      return "PrimitiveArray";
  }
  return "?";
}

}  // namespace Nrbf
