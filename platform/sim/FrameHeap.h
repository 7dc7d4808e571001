#pragma once
// Frame-heap lists: growable lists owned by the frame and held by components through a
// FrameList reference (block index and version, never a pointer), so a frame copy is a
// plain copy and its checksum is stable. A freed list's references stop resolving.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Sim {

// Reference to a list of T on the frame heap; all zero is none.
template <class T>
struct FrameList {
  uint32_t Index = 0;
  uint32_t Version = 0;

  static constexpr FrameList None() { return {}; }
  constexpr bool IsNone() const { return Index == 0 && Version == 0; }
  constexpr bool operator==(const FrameList&) const = default;
};

class FrameHeap {
 public:
  struct Block {
    uint32_t Version = 0;
    bool Used = false;
    int32_t Count = 0;
    std::vector<std::byte> Bytes;  // capacity * element size
  };

  // Answers {index, version} of a fresh empty list with room for `capacity` elements.
  std::pair<uint32_t, uint32_t> Allocate(size_t elementSize, int32_t capacity);
  void Free(uint32_t index, uint32_t version);
  Block* Resolve(uint32_t index, uint32_t version);
  const Block* Resolve(uint32_t index, uint32_t version) const;
  int32_t LiveLists() const;

 private:
  std::vector<Block> blocks_;
  std::vector<uint32_t> free_;
};

// Access to one resolved list. Element pointers and references stay valid until the list grows.
template <class T>
class ListView {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  ListView() = default;
  ListView(FrameHeap* heap, uint32_t index, uint32_t version) : heap_(heap), index_(index), version_(version) {}

  // False for a none or freed reference; such a view is empty and ignores writes.
  bool IsValid() const { return Block() != nullptr; }
  int32_t Count() const {
    auto* b = Block();
    return b ? b->Count : 0;
  }
  T* Data() const {
    auto* b = Block();
    return b ? reinterpret_cast<T*>(b->Bytes.data()) : nullptr;
  }
  T* begin() const { return Data(); }
  T* end() const { return Data() + Count(); }
  // Throws std::out_of_range outside [0, Count).
  T& operator[](int32_t i) const {
    if (i < 0 || i >= Count()) throw std::out_of_range("frame list index");
    return Data()[i];
  }
  void Add(const T& value) {
    auto* b = Block();
    if (!b) return;
    const T copy = value;  // the value may live in this list, which may move as it grows
    size_t needed = (static_cast<size_t>(b->Count) + 1) * sizeof(T);
    if (needed > b->Bytes.size()) b->Bytes.resize(std::max(needed, b->Bytes.size() * 2));
    std::memcpy(b->Bytes.data() + static_cast<size_t>(b->Count) * sizeof(T), &copy, sizeof(T));
    ++b->Count;
  }
  // Removes the element at i, keeping the order of the rest. Throws std::out_of_range outside [0, Count).
  void RemoveAt(int32_t i) {
    (void)(*this)[i];
    auto* b = Block();
    std::memmove(b->Bytes.data() + static_cast<size_t>(i) * sizeof(T),
                 b->Bytes.data() + static_cast<size_t>(i + 1) * sizeof(T),
                 static_cast<size_t>(b->Count - i - 1) * sizeof(T));
    --b->Count;
  }
  // Index of the first element equal to value, or -1.
  int32_t IndexOf(const T& value) const {
    for (int32_t i = 0; i < Count(); ++i)
      if (Data()[i] == value) return i;
    return -1;
  }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }
  // Removes the first element equal to value; answers whether one was found.
  bool Remove(const T& value) {
    int32_t i = IndexOf(value);
    if (i >= 0) RemoveAt(i);
    return i >= 0;
  }
  void Clear() {
    if (auto* b = Block()) b->Count = 0;
  }

 private:
  FrameHeap::Block* Block() const { return heap_ ? heap_->Resolve(index_, version_) : nullptr; }

  FrameHeap* heap_ = nullptr;
  uint32_t index_ = 0;
  uint32_t version_ = 0;
};

}  // namespace Sim
