/*
 * Packs values into a byte buffer bit by bit and unpacks them from the same layout. The typed
 * Serialize overloads end in WriteBits or ReadBits according to the direction fixed at
 * construction, so the sequence of calls is the format: a reader has to make the same calls in the
 * same order as the writer. position_ is the cursor for both directions. Reads are checked against
 * the remaining bits before the cursor moves, and failures surface as BitStreamError.
 */
#include "platform/sim/BitStream.h"

#include <algorithm>
#include <string>

namespace Sim {
namespace {

// The low `bits` bits set, so Mask(3) is 7; 64 is handled apart because shifting a 64-bit value by
// 64 is undefined.
uint64_t Mask(int bits) { return bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1; }

template <class T>
void SerializeInteger(BitStream& s, T& v, std::string_view field) {
  constexpr int bits = static_cast<int>(sizeof(T) * 8);
  if (s.Writing()) {
    s.WriteBits(static_cast<uint64_t>(v), bits);
  } else {
    uint64_t raw = s.ReadBits(bits, field);
    v = static_cast<T>(raw);  // two's complement: the low bits carry the sign
  }
}

}  // namespace

BitStream::BitStream(bool writing, std::vector<uint8_t> bytes, size_t bitLength)
    : writing_(writing), buffer_(std::move(bytes)), bitLength_(bitLength) {}

BitStream BitStream::Writer(size_t initialBytes) {
  std::vector<uint8_t> buffer;
  // Only capacity is reserved; the size has to stay 0 because WriteBits appends at buffer_.size().
  buffer.reserve(initialBytes);
  return BitStream(true, std::move(buffer), 0);
}

BitStream BitStream::Reader(std::span<const uint8_t> bytes) {
  return BitStream(false, std::vector<uint8_t>(bytes.begin(), bytes.end()), bytes.size() * 8);
}

std::vector<uint8_t> BitStream::ToBytes() const {
  std::span<const uint8_t> bytes = Bytes();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::span<const uint8_t> BitStream::Bytes() const {
  // A writer's last byte counts as soon as it holds one bit: 9 bits give (9 + 7) / 8 = 2 bytes.
  return std::span<const uint8_t>(buffer_).first(writing_ ? (position_ + 7) / 8 : buffer_.size());
}

void BitStream::ExpectEnd(std::string_view record) const {
  if (writing_) return;
  size_t left = bitLength_ - position_;
  // With 3 bits left, the shift by 5 isolates the unread high bits of the last byte; a set bit
  // there, or 8 or more bits left, is an error.
  bool padding = left < 8 && (left == 0 || (buffer_.back() >> (8 - left)) == 0);
  if (!padding) {
    throw BitStreamError("bit stream: " + std::string(record) + " ends at bit " + std::to_string(position_) + " but " +
                         std::to_string(left) + " more bits follow");
  }
}

void BitStream::Require(size_t bits, std::string_view field) const {
  if (bits > bitLength_ - position_) {
    throw BitStreamError("bit stream: reading '" + std::string(field) + "' needs " + std::to_string(bits) +
                         " bits at bit " + std::to_string(position_) + ", only " +
                         std::to_string(bitLength_ - position_) + " remain");
  }
}

void BitStream::WriteBits(uint64_t value, int bits) {
  if (!writing_) throw BitStreamError("bit stream: writing to a reading stream");
  value &= Mask(bits);
  size_t end = position_ + static_cast<size_t>(bits);
  if (position_ % 8 == 0 && bits % 8 == 0) {  // whole bytes on a byte boundary: append them
    // The buffer holds exactly the bytes begun so far, so on a byte boundary its size equals
    // position_ / 8.
    size_t at = buffer_.size();
    buffer_.resize(at + static_cast<size_t>(bits / 8));
    for (int i = 0; i < bits; i += 8) buffer_[at++] = static_cast<uint8_t>(value >> i);
    position_ = end;
    return;
  }
  // New bytes must start at zero because the loop ORs bits into them.
  if (buffer_.size() < (end + 7) / 8) buffer_.resize((end + 7) / 8, 0);
  while (bits > 0) {
    // From bit 6, a 5-bit value puts its low 2 bits at the top of byte 0 and the other 3 at the
    // bottom of byte 1.
    int offset = static_cast<int>(position_ % 8);
    int take = std::min(8 - offset, bits);
    buffer_[position_ / 8] = static_cast<uint8_t>(buffer_[position_ / 8] | ((value & Mask(take)) << offset));
    value >>= take;
    position_ += static_cast<size_t>(take);
    bits -= take;
  }
}

uint64_t BitStream::ReadBits(int bits, std::string_view field) {
  if (writing_) throw BitStreamError("bit stream: reading from a writing stream");
  Require(static_cast<size_t>(bits), field);
  uint64_t value = 0;
  int done = 0;
  while (done < bits) {
    int offset = static_cast<int>(position_ % 8);
    int take = std::min(8 - offset, bits - done);
    value |= ((uint64_t{buffer_[position_ / 8]} >> offset) & Mask(take)) << done;
    position_ += static_cast<size_t>(take);
    done += take;
  }
  return value;
}

void BitStream::Serialize(bool& v) {
  if (writing_) {
    WriteBits(v ? 1 : 0, 1);
  } else {
    v = ReadBits(1, "bool") != 0;
  }
}

void BitStream::Serialize(Bool32& v) {
  SerializeInteger(*this, v.Value, "bool32");
  // Bool32 compares by Value, so a 2 would test as true yet differ from Bool32(true).
  if (Reading() && v.Value != 0 && v.Value != 1) {
    throw BitStreamError("bit stream: a 32-bit flag holds " + std::to_string(v.Value) + ", not 0 or 1");
  }
}

void BitStream::Serialize(uint8_t& v) { SerializeInteger(*this, v, "byte"); }
void BitStream::Serialize(int16_t& v) { SerializeInteger(*this, v, "i16"); }
void BitStream::Serialize(uint16_t& v) { SerializeInteger(*this, v, "u16"); }
void BitStream::Serialize(int32_t& v) { SerializeInteger(*this, v, "i32"); }
void BitStream::Serialize(uint32_t& v) { SerializeInteger(*this, v, "u32"); }
void BitStream::Serialize(int64_t& v) { SerializeInteger(*this, v, "i64"); }
void BitStream::Serialize(uint64_t& v) { SerializeInteger(*this, v, "u64"); }

void BitStream::Serialize(std::string& v) {
  // Each character takes 8 bits, so an impossible length is refused before the string is sized
  // from it.
  int32_t length = SerializeCount(static_cast<int32_t>(v.size()), 8, "string length");
  if (Reading()) v.assign(static_cast<size_t>(length), '\0');
  for (char& c : v) {
    auto byte = static_cast<uint8_t>(c);
    Serialize(byte);
    c = static_cast<char>(byte);
  }
}

int32_t BitStream::SerializeCount(int32_t count, int minElementBits, std::string_view field) {
  if (writing_) {
    if (count < 0) throw BitStreamError("bit stream: negative count for '" + std::string(field) + "'");
    Serialize(count);
    return count;
  }
  SerializeInteger(*this, count, field);
  if (count < 0)
    throw BitStreamError("bit stream: '" + std::string(field) + "' has a negative count " + std::to_string(count));
  // For a non-negative minElementBits both factors are below 2^31, so the 64-bit product can't
  // overflow; 100 entries of at least 8 bits need 800 bits left.
  uint64_t needed = static_cast<uint64_t>(count) * static_cast<uint64_t>(minElementBits);
  if (needed > BitsRemaining()) {
    throw BitStreamError("bit stream: '" + std::string(field) + "' counts " + std::to_string(count) + " entries (" +
                         std::to_string(needed) + " bits) but only " + std::to_string(BitsRemaining()) +
                         " bits remain");
  }
  return count;
}

}  // namespace Sim
