/*
 * Reads little-endian integers and length-prefixed strings from a byte buffer, moving pos_
 * forward. Need runs before bytes are taken and throws when too few remain.
 */
#include "platform/nrbf/ByteReader.h"

#include "platform/nrbf/Error.h"
#include "platform/nrbf/Records.h"

namespace Nrbf {

void ByteReader::Need(size_t n) const {
  if (n > Remaining())
    throw Error("file ends early at byte " + std::to_string(pos_) + " (needs " + std::to_string(n) + " more)");
}

uint8_t ByteReader::U8() {
  Need(1);
  return bytes_[pos_++];
}

uint64_t ByteReader::Bits(int size) {
  Need(static_cast<size_t>(size));
  uint64_t v = 0;
  // The lowest byte comes first: 0x34 0x12 gives 0x1234.
  for (int i = 0; i < size; ++i) v |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += static_cast<size_t>(size);
  return v;
}

int32_t ByteReader::I32() { return static_cast<int32_t>(static_cast<uint32_t>(Bits(4))); }

std::string ByteReader::String() {
  const size_t start = pos_;
  // Length in 7-bit groups, at most five bytes.
  uint32_t length = 0;
  for (int i = 0;; ++i) {
    if (i == 5) throw Error("bad string length at byte " + std::to_string(start));
    const uint8_t b = U8();
    // The low group comes first, and a set top bit means another byte follows: 0xAC 0x02 gives 44
    // + (2 << 7) = 300.
    length |= static_cast<uint32_t>(b & 0x7f) << (7 * i);
    if ((b & 0x80) == 0) break;
  }
  // The length is tested before the string is built, so a huge one allocates nothing.
  if (length > static_cast<uint32_t>(Limits::MaxStringBytes))
    throw Error("string of " + std::to_string(length) + " bytes at byte " + std::to_string(start) + " is too long");
  Need(length);
  std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
  pos_ += length;
  return s;
}

}  // namespace Nrbf
