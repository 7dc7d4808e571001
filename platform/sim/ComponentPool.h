#pragma once
// Storage of one component type in a frame: values in fixed-size chunks (so a pointer to a
// component stays valid while others are added), and each entity's slot.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Sim {

class ComponentPool {
 public:
  static constexpr int32_t ChunkElements = 64;

  ComponentPool() = default;
  ComponentPool(uint32_t elementSize, int32_t entityCapacity);

  void* Get(uint32_t entityIndex) {
    int32_t slot = slotOfEntity_[entityIndex];
    return slot < 0 ? nullptr : At(slot);
  }
  const void* Get(uint32_t entityIndex) const { return const_cast<ComponentPool*>(this)->Get(entityIndex); }
  // The value of an entity known to have one here.
  void* GetPresent(uint32_t entityIndex) { return At(slotOfEntity_[entityIndex]); }
  // The entity's slot, made when missing (zero bytes; the caller constructs the value).
  void* Acquire(uint32_t entityIndex);
  void Release(uint32_t entityIndex);
  int32_t Count() const { return count_; }
  // The first entity index in [from, end) that has a slot here, or end.
  uint32_t NextOccupied(uint32_t from, uint32_t end) const;

 private:
  void* At(int32_t slot) {
    return chunks_[static_cast<size_t>(slot / ChunkElements)].data() +
           static_cast<size_t>(slot % ChunkElements) * elementSize_;
  }

  uint32_t elementSize_ = 0;
  std::vector<std::vector<std::byte>> chunks_;
  std::vector<int32_t> slotOfEntity_;  // -1: no component
  std::vector<uint64_t> occupied_;     // a bit per entity index: it has a slot
  std::vector<int32_t> freeSlots_;
  int32_t slotsUsed_ = 0;
  int32_t count_ = 0;
};

}  // namespace Sim
