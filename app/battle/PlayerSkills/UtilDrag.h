#pragma once

#include "app/battle/PlayerSkills/UtilButton.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"

// A player-skill button that is aimed: pressing it shows the skill's reach on the ground under
// the finger, dragging moves it, and releasing casts there, unless it moved no farther than
// DistanceToDeactive (the aim is dropped: nothing cast, nothing spent). Camera dragging is off
// while it is aimed.
class UtilDrag : public UtilButton {
 public:
  float DistanceToDeactive = 1.5f;  // world units
  Engine::Vector3 curPos;
  bool IsActive = false;
  Engine::Vector3 StartPos;

  virtual void OnPressDown(Engine::Vector2 screen);
  void OnDrag(const Engine::Touch& touch);
  void OnButtonRelease() override;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void MoveMarker(Engine::Vector2 screen);
  Engine::InputSubscription drag_ = 0;
};
