/*
 * Appends integers low byte first and strings behind a variable-length byte count.
 */
#include "platform/nrbf/ByteWriter.h"

namespace Nrbf {

void ByteWriter::Bits(uint64_t v, int size) {
  for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::String(std::string_view s) {
  uint32_t length = static_cast<uint32_t>(s.size());
  // Seven bits per byte, low group first: 300 becomes 0xAC 0x02, and an empty string still writes
  // one 0.
  do {
    uint8_t b = length & 0x7f;
    length >>= 7;
    if (length != 0) b |= 0x80;
    bytes_.push_back(b);
  } while (length != 0);
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

}  // namespace Nrbf
