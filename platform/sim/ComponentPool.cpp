#include "platform/sim/ComponentPool.h"

namespace Sim {

ComponentPool::ComponentPool(uint32_t elementSize, int32_t entityCapacity)
    : elementSize_(elementSize), slotOfEntity_(static_cast<size_t>(entityCapacity), -1) {}

void* ComponentPool::Acquire(uint32_t entityIndex) {
  int32_t& slot = slotOfEntity_[entityIndex];
  if (slot >= 0) return At(slot);
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = slotsUsed_++;
    if (static_cast<size_t>(slot / ChunkElements) >= chunks_.size()) {
      chunks_.emplace_back(static_cast<size_t>(ChunkElements) * elementSize_);
    }
  }
  ++count_;
  return At(slot);
}

void ComponentPool::Release(uint32_t entityIndex) {
  int32_t& slot = slotOfEntity_[entityIndex];
  if (slot < 0) return;
  freeSlots_.push_back(slot);
  slot = -1;
  --count_;
}

}  // namespace Sim
