/*
 * Collects output bytes in one growing buffer, which Take hands over at the end.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Nrbf {

class ByteWriter {
 public:
  void U8(uint8_t v) { bytes_.push_back(v); }
  // Goes through uint32_t, so -1 becomes four 0xFF bytes.
  void I32(int32_t v) { Bits(static_cast<uint32_t>(v), 4); }
  void Bits(uint64_t v, int size);  // little-endian
  void String(std::string_view s);  // length-prefixed

  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace Nrbf
