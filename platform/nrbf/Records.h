#pragma once

#include <cstdint>
#include <string_view>

namespace Nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// Only the fixed-size primitives; the others never occur in a model graph.
enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// Size in bytes, or 0 when the value is not a primitive we read.
constexpr int PrimitiveSize(uint8_t type) {
  switch (static_cast<PrimitiveType>(type)) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
      return 8;
  }
  return 0;
}

std::string_view PrimitiveName(PrimitiveType type);
std::string_view BinaryTypeName(BinaryType type);

// Bounds that no save of ours comes near (the largest is under 5 KB with
// fewer than 1000 values); they keep damaged counts from driving allocations
// or loops, and hold the reader's memory to a few tens of megabytes.
struct Limits {
  static constexpr int64_t MaxFileBytes = 1 << 20;
  static constexpr int32_t MaxStringBytes = 1024;
  static constexpr int32_t MaxMembers = 256;
  static constexpr int32_t MaxArrayLength = 1 << 16;
  // Every member value and array element read, whether the root reaches it or not.
  static constexpr int64_t MaxTotalValues = 1 << 18;
  static constexpr int32_t MaxObjects = 1 << 16;
  static constexpr int MaxDepth = 32;
};

}  // namespace Nrbf
