#pragma once
// Shared helpers of the schema tests: a frame of the game's layout and bit access to
// a record's serialised form.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sim/BitStream.h"
#include "platform/sim/Frame.h"
#include "platform/sim/FrameSerializer.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RecordSerializer.h"

namespace Sim::Testing {

inline std::shared_ptr<FrameContext> GameContext() {
  RegisterGameSchema();
  auto context = std::make_shared<FrameContext>();
  context->Assets = std::make_shared<AssetDatabase>();
  context->EntityCapacity = 64;
  return context;
}

// Reads past `bits` bits of a reading stream.
inline void SkipBits(BitStream& reader, std::size_t bits) {
  while (bits > 0) {
    int step = static_cast<int>(std::min<std::size_t>(32, bits));
    reader.ReadBits(step, "skip");
    bits -= static_cast<std::size_t>(step);
  }
}

// The serialised bits of one record, and a reader over them.
template <class R>
struct SerialisedRecord {
  std::vector<uint8_t> Bytes;
  std::size_t Bits = 0;

  explicit SerialisedRecord(R record) {
    Frame f(GameContext());
    BitStream stream = BitStream::Writer();
    FrameSerializer s(f, stream);
    SerializeRecord(s, record);
    Bits = stream.BitPosition();
    Bytes = stream.ToBytes();
  }

  // The value of `bits` bits starting at bit `offset`.
  uint64_t At(std::size_t offset, int bits) const {
    BitStream reader = BitStream::Reader(Bytes);
    SkipBits(reader, offset);
    return reader.ReadBits(bits, "field");
  }
};

}  // namespace Sim::Testing
