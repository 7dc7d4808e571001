#pragma once
// Events: small records with a fixed numeric id (E::Id), raised on the frame during a tick and
// handed to the front end's listeners by the runner after the tick. The simulation never reads
// them back. An event type is a trivially copyable struct with `static constexpr int32_t Id`.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

namespace Sim {

class EventQueue {
 public:
  static constexpr size_t MaxEventSize = 64;

  struct Record {
    int32_t Id = 0;
    std::array<std::byte, MaxEventSize> Payload{};
  };

  template <class E>
  void Raise(const E& event) {
    static_assert(std::is_trivially_copyable_v<E> && sizeof(E) <= MaxEventSize, "events are small plain records");
    Record& r = records_.emplace_back();
    r.Id = E::Id;
    std::memcpy(r.Payload.data(), &event, sizeof(E));
  }
  const std::vector<Record>& Records() const { return records_; }
  void Clear() { records_.clear(); }

 private:
  std::vector<Record> records_;
};

// Front-end subscriptions per event type, keyed by the listener object.
class EventDispatcher {
 public:
  template <class E>
  void Subscribe(const void* listener, std::function<void(const E&)> handler) {
    handlers_[E::Id].push_back({listener, [handler](const EventQueue::Record& r) {
                                  E event;
                                  std::memcpy(&event, r.Payload.data(), sizeof(E));
                                  handler(event);
                                }});
  }
  // Removes every handler of the listener.
  void UnsubscribeAll(const void* listener);
  // Calls the handlers of each record, records in raise order, handlers in subscription order.
  void Dispatch(const EventQueue& queue) const;

 private:
  struct Entry {
    const void* Listener;
    std::function<void(const EventQueue::Record&)> Call;
  };
  std::map<int32_t, std::vector<Entry>> handlers_;
};

}  // namespace Sim
