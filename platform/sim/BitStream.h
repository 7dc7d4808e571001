#pragma once
// Bit stream that one Serialize call per field both writes and reads (the stream knows its
// direction). Bits are packed least significant first, with nothing aligned or padded between
// fields, so 64-bit values travel as their low 32 bits, then their high 32 bits.
//
// A reading stream checks every read, count and length against what remains and throws
// BitStreamError with the field and the numbers; it never reads past the end and never
// allocates from a count it has not checked.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/AssetId.h"
#include "platform/sim/Bool32.h"
#include "platform/sim/EntityHandle.h"
#include "platform/sim/FixedQuaternion.h"

namespace Sim {

class BitStreamError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BitStream {
 public:
  // A writing stream; the buffer grows past its initial size as needed.
  static BitStream Writer(size_t initialBytes = 1024);
  // A reading stream over a copy of the bytes.
  static BitStream Reader(std::span<const uint8_t> bytes);

  bool Writing() const { return writing_; }
  bool Reading() const { return !writing_; }
  size_t BitPosition() const { return position_; }
  size_t BitsRemaining() const { return writing_ ? 0 : bitLength_ - position_; }
  // The bytes written so far (the last byte padded with zero bits).
  std::vector<uint8_t> ToBytes() const;
  // The same without a copy; valid until the next write.
  std::span<const uint8_t> Bytes() const;
  // A reader calls this after its record: throws when more than the zero padding of the last byte remains.
  void ExpectEnd(std::string_view record) const;

  void WriteBits(uint64_t value, int bits);
  uint64_t ReadBits(int bits, std::string_view field);

  void Serialize(bool& v);    // one bit
  void Serialize(Bool32& v);  // 32 bits, 0 or 1
  void Serialize(uint8_t& v);
  void Serialize(int16_t& v);
  void Serialize(uint16_t& v);
  void Serialize(int32_t& v);
  void Serialize(uint32_t& v);
  void Serialize(int64_t& v);
  void Serialize(uint64_t& v);
  void Serialize(Fixed& v) { Serialize(v.Raw); }
  void Serialize(FixedVector2& v) {
    Serialize(v.X);
    Serialize(v.Y);
  }
  void Serialize(FixedVector3& v) {
    Serialize(v.X);
    Serialize(v.Y);
    Serialize(v.Z);
  }
  void Serialize(FixedQuaternion& v) {
    Serialize(v.X);
    Serialize(v.Y);
    Serialize(v.Z);
    Serialize(v.W);
  }
  void Serialize(EntityHandle& v) {
    Serialize(v.Index);
    Serialize(v.Version);
  }
  void Serialize(AssetId& v) { Serialize(v.Value); }
  // A 32-bit byte count, then the bytes.
  void Serialize(std::string& v);
  // Enumerations travel as their underlying integer.
  template <class E>
  requires std::is_enum_v<E>
  void Serialize(E& v) {
    auto raw = static_cast<std::underlying_type_t<E>>(v);
    Serialize(raw);
    if (Reading()) v = static_cast<E>(raw);  // writing never changes the record
  }

  // Writes `count`, or reads a count and checks it: not negative and count * minElementBits
  // fits in what remains. Answers the count.
  int32_t SerializeCount(int32_t count, int minElementBits, std::string_view field);

  // A 32-bit count, then each element through `element(stream, item)` (by default Serialize).
  template <class T, class ElementFn>
  void SerializeList(std::vector<T>& items, int minElementBits, std::string_view field, ElementFn element) {
    int32_t count = SerializeCount(static_cast<int32_t>(items.size()), minElementBits, field);
    if (Reading()) items.assign(static_cast<size_t>(count), T{});
    for (T& item : items) element(*this, item);
  }
  template <class T>
  void SerializeList(std::vector<T>& items, int minElementBits, std::string_view field) {
    SerializeList(items, minElementBits, field, [](BitStream& s, T& item) { s.Serialize(item); });
  }

 private:
  BitStream(bool writing, std::vector<uint8_t> bytes, size_t bitLength);
  void Require(size_t bits, std::string_view field) const;

  bool writing_;
  std::vector<uint8_t> buffer_;
  size_t bitLength_;  // readable bits
  size_t position_ = 0;
};

}  // namespace Sim
