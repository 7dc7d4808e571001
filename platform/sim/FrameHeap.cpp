/*
 * Hands out byte blocks addressed by index and version. Freed slots are reused, newest first,
 * under a higher version, so an old reference stops resolving although its index is in use again.
 */
#include "platform/sim/FrameHeap.h"

namespace Sim {

std::pair<uint32_t, uint32_t> FrameHeap::Allocate(size_t elementSize, int32_t capacity) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(blocks_.size());
    blocks_.emplace_back();
  }
  Block& b = blocks_[index];
  // Version 0 is kept for no list, so the counter goes from 0xFFFFFFFF to 1.
  b.Version = b.Version + 1 == 0 ? 1 : b.Version + 1;
  b.Used = true;
  b.Count = 0;
  b.Bytes.assign(elementSize * static_cast<size_t>(capacity > 0 ? capacity : 0), std::byte{0});
  return {index, b.Version};
}

void FrameHeap::Free(uint32_t index, uint32_t version) {
  Block* b = Resolve(index, version);
  if (!b) return;
  b->Used = false;
  b->Count = 0;
  b->Bytes.clear();
  b->Bytes.shrink_to_fit();
  // A second free of the same reference fails to resolve, so no index is listed twice.
  free_.push_back(index);
}

FrameHeap::Block* FrameHeap::Resolve(uint32_t index, uint32_t version) {
  if (version == 0 || index >= blocks_.size()) return nullptr;
  Block& b = blocks_[index];
  return b.Used && b.Version == version ? &b : nullptr;
}

const FrameHeap::Block* FrameHeap::Resolve(uint32_t index, uint32_t version) const {
  return const_cast<FrameHeap*>(this)->Resolve(index, version);
}

int32_t FrameHeap::LiveLists() const { return static_cast<int32_t>(blocks_.size() - free_.size()); }

}  // namespace Sim
