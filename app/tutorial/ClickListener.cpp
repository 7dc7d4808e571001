/*
 * Adds a click function to a button under a unique id and takes exactly that one off again on
 * Remove, destruction or reassignment. A move passes the id and the button on, leaving the source
 * with nothing to remove.
 */
#include "app/tutorial/ClickListener.h"

#include <algorithm>
#include <utility>

namespace {

// The listener as the button holds it, tagged so that it can be found again.
struct Tagged {
  int id;
  std::function<void()> call;
  void operator()() const { call(); }
};

int NextId() {
  static int next = 0;
  // Ids start at 1, which leaves 0 to mean no listener.
  return ++next;
}

}  // namespace

ClickListener::ClickListener(Engine::Button& button, std::function<void()> onClick) : button_(&button), id_(NextId()) {
  button.onClick.push_back(Tagged{id_, std::move(onClick)});
}

ClickListener::~ClickListener() { Remove(); }

ClickListener::ClickListener(ClickListener&& other) noexcept
    : button_(std::exchange(other.button_, {})), id_(std::exchange(other.id_, 0)) {}

ClickListener& ClickListener::operator=(ClickListener&& other) noexcept {
  if (this != &other) {
    // Without this the old listener would stay on its button with no owner left to remove it.
    Remove();
    button_ = std::exchange(other.button_, {});
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void ClickListener::Remove() {
  if (id_ != 0 && button_.Exists()) {
    auto& listeners = button_.Get()->onClick;
    std::erase_if(listeners, [this](const std::function<void()>& f) {
      // Gives null for listeners of other types, which are left alone.
      const Tagged* tagged = f.target<Tagged>();
      return tagged && tagged->id == id_;
    });
  }
  id_ = 0;
  button_ = {};
}
