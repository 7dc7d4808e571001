#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

// list[index], or std::out_of_range naming the list when index is outside it:
// a caller error that must not change anything.
template <class List>
decltype(auto) CheckedAt(List& list, int index, const char* name) {
  if (index < 0 || static_cast<size_t>(index) >= list.size())
    throw std::out_of_range(std::string(name) + " index " + std::to_string(index) + " is outside 0.." +
                            std::to_string(static_cast<long long>(list.size()) - 1));
  return list[static_cast<size_t>(index)];
}
