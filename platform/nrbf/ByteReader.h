#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Nrbf {

// A cursor over untrusted bytes: every read is bounds-checked and throws
// Error with the offset when the bytes run out.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  uint8_t U8();
  int32_t I32();
  uint64_t Bits(int size);  // little-endian, size 1..8
  std::string String();     // length-prefixed UTF-8

  size_t Offset() const { return pos_; }
  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  void Need(size_t n) const;

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace Nrbf
