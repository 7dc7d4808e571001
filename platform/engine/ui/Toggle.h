#pragma once

#include <functional>
#include <vector>

#include "platform/engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class ToggleGroup;

// On or off, flipped by a click. `graphic` shows while on, `offGraphic`
// while off. In a group, turning one on turns the others off, and the one
// that is on stays on when clicked unless the group allows none.
class Toggle : public Selectable {
 public:
  Graphic* graphic = nullptr;
  Graphic* offGraphic = nullptr;
  std::vector<std::function<void(bool)>> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return group_; }

  void OnPointerClick(const PointerEvent& e) override;

 protected:
  void OnDestroy() override { SetGroup(nullptr); }

 private:
  void Set(bool on, bool notify);
  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  const std::vector<Toggle*>& Toggles() const { return toggles_; }
  Toggle* ActiveToggle() const;

 protected:
  void OnDestroy() override;

 private:
  friend class Toggle;
  std::vector<Toggle*> toggles_;
};

}  // namespace Engine
