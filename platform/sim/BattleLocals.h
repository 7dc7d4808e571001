#pragma once
// What one battle keeps outside its frames: work buffers and queues the simulation carries from
// call to call. One object of each type per battle (made on first use), so several battles run
// side by side, on several threads, each with its own.
#include <cstddef>
#include <memory>
#include <vector>

namespace Sim {

class BattleLocals {
 public:
  template <class T>
  T& Get() {
    static const size_t slot = NextSlot();
    if (objects_.size() <= slot) objects_.resize(slot + 1);
    std::shared_ptr<void>& object = objects_[slot];
    if (!object) object = std::make_shared<T>();
    return *static_cast<T*>(object.get());
  }

 private:
  static size_t NextSlot();

  std::vector<std::shared_ptr<void>> objects_;
};

}  // namespace Sim
