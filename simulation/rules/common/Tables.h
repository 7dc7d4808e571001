#pragma once
// Authored tables are indexed by values that arrive from commands, the player record and
// other tables; an index outside its table finds nothing, and the rule that needed it does nothing.
#include <cstdint>
#include <vector>

namespace Sim {

template <class T>
const T* TableAt(const std::vector<T>& table, int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(table.size()) ? &table[static_cast<size_t>(index)] : nullptr;
}

template <class T>
T* TableAt(std::vector<T>& table, int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(table.size()) ? &table[static_cast<size_t>(index)] : nullptr;
}

}  // namespace Sim
