#pragma once

#include <functional>
#include <map>
#include <vector>

// An event of the touch layers: handlers are called in the order they
// subscribed; one may subscribe or unsubscribe others while it runs.
template <class... Args>
class TouchEvent {
 public:
  using Handler = std::function<void(Args...)>;
  int Subscribe(Handler handler) {
    handlers_[next_] = std::move(handler);
    return next_++;
  }
  void Unsubscribe(int id) { handlers_.erase(id); }
  void Raise(Args... args) const {
    std::vector<int> ids;
    for (const auto& [id, h] : handlers_) ids.push_back(id);
    for (int id : ids) {
      auto it = handlers_.find(id);
      if (it == handlers_.end()) continue;
      auto handler = it->second;
      handler(args...);
    }
  }

 private:
  std::map<int, Handler> handlers_;
  int next_ = 1;
};
