/*
 * Gives entities slots in chunked storage, reusing released slots before opening new ones. Acquire
 * and Release keep the slot map, the occupancy bits and the count in step, and NextOccupied scans
 * those bits to walk entities in index order.
 */
#include "platform/sim/ComponentPool.h"

#include <algorithm>
#include <bit>

namespace Sim {

ComponentPool::ComponentPool(uint32_t elementSize, int32_t entityCapacity)
    : elementSize_(elementSize),
      slotOfEntity_(static_cast<size_t>(entityCapacity), -1),
      occupied_((static_cast<size_t>(entityCapacity) + 63) / 64, 0) {}

void* ComponentPool::Acquire(uint32_t entityIndex) {
  int32_t& slot = slotOfEntity_[entityIndex];
  if (slot >= 0) return At(slot);
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = slotsUsed_++;
    // slotsUsed_ grows by one, so a single new chunk is enough: slot 64 opens the second.
    if (static_cast<size_t>(slot / ChunkElements) >= chunks_.size()) {
      chunks_.emplace_back(static_cast<size_t>(ChunkElements) * elementSize_);
    }
  }
  ++count_;
  occupied_[entityIndex / 64] |= uint64_t{1} << (entityIndex % 64);
  return At(slot);
}

void ComponentPool::Release(uint32_t entityIndex) {
  int32_t& slot = slotOfEntity_[entityIndex];
  if (slot < 0) return;
  freeSlots_.push_back(slot);
  slot = -1;
  --count_;
  occupied_[entityIndex / 64] &= ~(uint64_t{1} << (entityIndex % 64));
}

uint32_t ComponentPool::NextOccupied(uint32_t from, uint32_t end) const {
  size_t word = from / 64;
  if (from >= end || word >= occupied_.size()) return end;
  // Drops indices below `from`: 70 starts in word 1 with its low 6 bits cleared.
  uint64_t bits = occupied_[word] & (~uint64_t{0} << (from % 64));
  while (bits == 0) {
    if (++word >= occupied_.size()) return end;
    bits = occupied_[word];
  }
  // The bit found may lie past `end` in the same word.
  return std::min(end, static_cast<uint32_t>(word * 64) + static_cast<uint32_t>(std::countr_zero(bits)));
}

}  // namespace Sim
