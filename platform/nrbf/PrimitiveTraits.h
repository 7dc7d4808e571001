#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/nrbf/Graph.h"

namespace Nrbf {

// The C++ types a model member may have, with their wire type and the
// platform's name of that type (used inside list class names).
template <class T>
struct PrimitiveTraits;

template <>
struct PrimitiveTraits<int32_t> {
  static constexpr PrimitiveType type = PrimitiveType::Int32;
  static constexpr std::string_view systemName = "System.Int32";
  static uint64_t ToBits(int32_t v) { return static_cast<uint32_t>(v); }
  static int32_t FromBits(uint64_t b) { return static_cast<int32_t>(static_cast<uint32_t>(b)); }
};

template <>
struct PrimitiveTraits<uint8_t> {
  static constexpr PrimitiveType type = PrimitiveType::Byte;
  static constexpr std::string_view systemName = "System.Byte";
  static uint64_t ToBits(uint8_t v) { return v; }
  static uint8_t FromBits(uint64_t b) { return static_cast<uint8_t>(b); }
};

template <>
struct PrimitiveTraits<bool> {
  static constexpr PrimitiveType type = PrimitiveType::Boolean;
  static constexpr std::string_view systemName = "System.Boolean";
  static uint64_t ToBits(bool v) { return v ? 1 : 0; }
  static bool FromBits(uint64_t b) { return b != 0; }
};

template <>
struct PrimitiveTraits<float> {
  static constexpr PrimitiveType type = PrimitiveType::Single;
  static constexpr std::string_view systemName = "System.Single";
  static uint64_t ToBits(float v) { return std::bit_cast<uint32_t>(v); }
  static float FromBits(uint64_t b) { return std::bit_cast<float>(static_cast<uint32_t>(b)); }
};

template <class T>
concept PrimitiveMember = requires {
  PrimitiveTraits<T>::type;
};

// A saved record: its class name and one member list for both directions,
//   static void Fields(Archive&, Self&) with Self = T or const T.
template <class T>
concept RecordMember = requires {
  T::ClassName;
};

}  // namespace Nrbf
