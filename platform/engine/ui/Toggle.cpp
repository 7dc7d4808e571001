/*
 * Keeps a toggle's state, its two graphics and its group in step. The setters, clicks and joining
 * a group all end in Set, which updates the graphics and the group before it calls back.
 */
#include "platform/engine/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  const bool changed = on != isOn_;
  isOn_ = on;
  if (graphic) graphic->SetEnabled(on);
  if (offGraphic) offGraphic->SetEnabled(!on);
  if (on && group_) {
    // Runs on a copy, since a callback of another toggle may change the group's list.
    for (Toggle* other : std::vector<Toggle*>(group_->toggles_)) {
      if (other != this) other->Set(false, notify);
    }
  }
  // Setting the same state still refreshes the graphics and the group.
  if (!changed || !notify) return;
  const auto callbacks = onValueChanged;
  for (const auto& c : callbacks) c(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) {
    auto& list = group_->toggles_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  group_ = group;
  if (group_) group_->toggles_.push_back(this);
  // A toggle that joins while on turns the others off without callbacks.
  if (group_ && isOn_) Set(true, false);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  PlayClickSound();
  SetIsOn(!isOn_);
}

void ToggleGroup::OnDestroy() {
  // SetGroup erases from toggles_, so the loop needs its own copy.
  for (Toggle* t : std::vector<Toggle*>(toggles_)) t->SetGroup(nullptr);
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_) {
    if (t->IsOn()) return t;
  }
  return nullptr;
}

}  // namespace Engine
