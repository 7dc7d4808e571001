#pragma once

#include <functional>
#include <utility>
#include <vector>

// A multicast hook: every handler added is called, in the order added. A hook without
// handlers raises nothing.
template <class... Args>
class BridgeHook {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
  void Raise(Args... args) const {
    for (const Handler& handler : handlers_) handler(args...);
  }
  bool Empty() const { return handlers_.empty(); }

 private:
  std::vector<Handler> handlers_;
};
