#include "platform/sim/Events.h"

#include <algorithm>

namespace Sim {

void EventDispatcher::UnsubscribeAll(const void* listener) {
  for (auto& [id, entries] : handlers_) {
    std::erase_if(entries, [listener](const Entry& e) { return e.Listener == listener; });
  }
}

void EventDispatcher::Dispatch(const EventQueue& queue) const {
  for (const EventQueue::Record& record : queue.Records()) {
    auto it = handlers_.find(record.Id);
    if (it == handlers_.end()) continue;
    // A handler may subscribe or unsubscribe: call the handlers as they stood.
    std::vector<Entry> entries = it->second;
    for (const Entry& entry : entries) entry.Call(record);
  }
}

}  // namespace Sim
