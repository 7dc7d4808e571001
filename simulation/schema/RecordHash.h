#pragma once
// Value hashes of schema records: the type's seed, then hash * 31 + field hash
// over the fields in the ordinal order of their names, in 32-bit wrapping arithmetic.
#include <array>
#include <cstdint>
#include <type_traits>

#include "platform/sim/BitSet.h"
#include "platform/sim/Hash.h"
#include "simulation/schema/AssetRef.h"
#include "simulation/schema/Enum.h"
#include "simulation/schema/Record.h"
#include "simulation/schema/Types.h"

namespace Sim {

template <class T>
constexpr std::int32_t FieldHash(const T& value);

template <SchemaRecord R>
constexpr std::int32_t RecordHash(const R& record) {
  std::int32_t hash = R::SchemaSeed;
  VisitByName(record, [&](std::string_view, const auto& field) { hash = Hash::Combine(hash, FieldHash(field)); });
  return hash;
}

// Bit sets hash as the fold of their words plus 31 times their type's seed.
template <int Words>
inline constexpr std::int32_t BitSetSeed = 0;
template <>
inline constexpr std::int32_t BitSetSeed<16> = 37;  // BitSet1024
template <>
inline constexpr std::int32_t BitSetSeed<2> = 41;  // BitSet128
template <>
inline constexpr std::int32_t BitSetSeed<32> = 43;  // BitSet2048
template <>
inline constexpr std::int32_t BitSetSeed<4> = 47;  // BitSet256
template <>
inline constexpr std::int32_t BitSetSeed<64> = 53;  // BitSet4096
template <>
inline constexpr std::int32_t BitSetSeed<8> = 59;  // BitSet512
template <>
inline constexpr std::int32_t BitSetSeed<1> = 61;  // BitSet6

template <class T, std::size_t N>
constexpr std::int32_t FoldHash(const std::array<T, N>& items) {
  std::int32_t hash = 0;
  for (const auto& item : items) hash = Hash::Combine(hash, FieldHash(item));
  return hash;
}

// Field hashes by type: integers and enumerations their value hash, Fixed its raw
// value's, references their id's plus 31 x the type's seed, nested records their
// own hash, fixed arrays the fold of their elements from 0, frame-heap lists the
// hash of the reference.
template <int Words>
constexpr std::int32_t HashOf(const BitSet<Words>& bits) {
  std::int32_t hash = 0;
  for (std::uint64_t word : bits.Words) hash = Hash::Combine(hash, Hash::Of(word));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(hash) +
                                   31u * static_cast<std::uint32_t>(BitSetSeed<Words>));
}

template <class T>
constexpr bool IsBitSet = false;
template <int Words>
constexpr bool IsBitSet<BitSet<Words>> = true;

template <class T>
constexpr std::int32_t FieldHash(const T& value) {
  if constexpr (IsBitSet<T>) {
    return HashOf(value);
  } else if constexpr (std::is_same_v<T, bool32>) {
    return Hash::Of(static_cast<bool>(value));
  } else if constexpr (std::is_enum_v<T>) {
    return Hash::Of(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (IsAssetRef<T>) {
    return HashOf(value);
  } else if constexpr (IsFrameList<T>) {
    return Hash::Of(EntityHandle{value.Index, value.Version});  // the reference, not the content
  } else if constexpr (SchemaRecord<T>) {
    return RecordHash(value);
  } else if constexpr (requires {
                         std::tuple_size<T>::value;
                         typename T::value_type;
                       }) {
    return FoldHash(value);
  } else if constexpr (std::is_same_v<T, FixedVector2>) {
    return Hash::Combine(Hash::Of(value.X), Hash::Of(value.Y));
  } else if constexpr (std::is_same_v<T, FixedVector3>) {
    return Hash::Combine(Hash::Combine(Hash::Of(value.X), Hash::Of(value.Y)), Hash::Of(value.Z));
  } else {
    return Hash::Of(value);
  }
}

}  // namespace Sim
