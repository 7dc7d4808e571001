#pragma once

#include <functional>
#include <vector>

// Delayed actions of a manager, advanced by its per-frame update on the main thread.
class FrameTimers {
 public:
  void After(float seconds, std::function<void()> action) { timers_.push_back({seconds, std::move(action)}); }
  // Runs, in the order they were set, the actions whose time has come.
  void Tick(float deltaTime) {
    std::vector<std::function<void()>> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
      it->left -= deltaTime;
      if (it->left <= 0) {
        due.push_back(std::move(it->action));
        it = timers_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& action : due) action();
  }

 private:
  struct Timer {
    float left;
    std::function<void()> action;
  };
  std::vector<Timer> timers_;
};
