#pragma once

#include <cstdint>
#include <vector>

namespace Sim {

// First-in first-out ring queue over a preallocated array. When it is full it
// doubles its array (keeping the order), so an entry is never overwritten before
// it was read; a search that stays within the first capacity allocates nothing.
template <typename T>
class MyQueue {
 public:
  explicit MyQueue(int32_t capacity) : nodes(static_cast<size_t>(capacity > 0 ? capacity : 1)) {}

  void Enqueue(T value) {
    if (Count == Capacity()) Grow();
    nodes[static_cast<size_t>(emptySpot)] = value;
    emptySpot = Advance(emptySpot);
    ++Count;
  }

  // Reading an empty queue answers T{} and changes nothing.
  T Dequeue() {
    if (Count == 0) return T{};
    T value = nodes[static_cast<size_t>(current)];
    current = Advance(current);
    --Count;
    return value;
  }

  void Clear() {
    current = 0;
    emptySpot = 0;
    Count = 0;
  }

  template <typename Predicate>
  bool Any(Predicate matches) const {
    for (int32_t i = 0; i < Count; ++i) {
      if (matches(nodes[static_cast<size_t>((current + i) % Capacity())])) return true;
    }
    return false;
  }

  int32_t Capacity() const { return static_cast<int32_t>(nodes.size()); }

  int32_t Count = 0;

 private:
  int32_t Advance(int32_t at) const { return at + 1 == Capacity() ? 0 : at + 1; }

  void Grow() {
    std::vector<T> larger(nodes.size() * 2);
    for (int32_t i = 0; i < Count; ++i) {
      larger[static_cast<size_t>(i)] = nodes[static_cast<size_t>((current + i) % Capacity())];
    }
    nodes.swap(larger);
    current = 0;
    emptySpot = Count;
  }

  std::vector<T> nodes;
  int32_t current = 0;
  int32_t emptySpot = 0;
};

}  // namespace Sim
