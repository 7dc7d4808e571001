#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

// The enabled components of one kind, in the order they were enabled. Drawing
// walks these every frame, so they hand out references, never copies.
template <class T>
class Registry {
 public:
  static void Add(T* item) { List().push_back(item); }
  static void Remove(T* item) {
    auto& list = List();
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }
  static const std::vector<T*>& All() { return List(); }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace Engine
