/*
 * Numbers the systems by list position, picks out the tick systems once, and deals out signal
 * slots.
 */
#include "platform/sim/Systems.h"

#include <atomic>
#include <stdexcept>

namespace Sim {

SystemList::SystemList(std::vector<std::unique_ptr<SystemBase>> systems) : systems_(std::move(systems)) {
  if (systems_.size() > MaxSystems) throw std::invalid_argument("system list: more than 256 systems");
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (!systems_[i]) throw std::invalid_argument("system list: null system");
    systems_[i]->index_ = static_cast<int32_t>(i);
    if (auto* tick = dynamic_cast<TickSystem*>(systems_[i].get()))
      tickSystems_.emplace_back(tick, static_cast<int32_t>(i));
  }
}

size_t SystemList::NextSignalSlot() {
  // Shared by all lists: a signal type takes its slot once per process and uses it in each list's
  // cache.
  static std::atomic<size_t> next{0};
  return next++;
}

}  // namespace Sim
