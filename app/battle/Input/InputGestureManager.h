#pragma once

#include <functional>

#include "app/battle/Camera/CameraController.h"
#include "app/battle/Input/GestureController.h"
#include "platform/engine/SceneObject.h"

class BuildArena;

// Routes the battlefield's gestures: presses, drags, releases and the wheel
// to the camera; taps to the build sites or the ground. Taps and drags are
// switched on and off by signals; switching one on twice still delivers
// every gesture once.
class InputGestureManager : public Engine::Component {
 public:
  // What a tap found: the closest build site and whether it takes a build
  // (an empty site not under construction). The construction manager answers.
  struct SiteHit {
    BuildArena* site = nullptr;
    bool buildable = false;
  };

  Engine::Ref<GestureController> gestureController;
  Engine::Ref<CameraController> cameraMove;
  std::function<SiteHit(Engine::Vector3 ground)> closestBuildArena;
  bool IsActive = true;

  static inline TouchEvent<BuildArena*> TapOnBuildArena;
  static inline TouchEvent<Engine::Vector3> TapOnGround;
  static inline TouchEvent<> TapOnGoldMine;

  void DoActive() { IsActive = true; }
  void DoDeActive() { IsActive = false; }
  void InitInputTap();
  void RemoveInputTap();
  void InitInputDrag();
  void RemoveInputDrag();

  void OnPress(const SwipeRecord& swipe);
  void OnDrag(const SwipeRecord& swipe);
  void OnTap(const TapRecord& tap);
  void OnRelease(int inputID);

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  int release_ = 0, tap_ = 0, press_ = 0, drag_ = 0;
  Engine::InputSubscription wheel_ = 0;
};
