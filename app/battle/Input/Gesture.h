#pragma once

#include "platform/engine/Math.h"

// What the gesture layer reports of one finger's press or drag (pixels, y up).
struct SwipeRecord {
  int InputId = 0;
  Engine::Vector2 StartPosition, PreviousPosition, EndPosition;
  Engine::Vector2 Direction;  // unit, from the press to the latest position
  double Duration = 0;
  float TravelDistance = 0;
  float SameDirection = 1;
  float Velocity = 0;
};

// A short press: where it went down and came up.
struct TapRecord {
  Engine::Vector2 PressPosition, ReleasePosition;
  double Duration = 0;
  float Drift = 0;
  double TimeStamp = 0;
};

// One tracked finger's history since its press.
class Gesture {
 public:
  Gesture(int inputId, Engine::Vector2 position, double time);

  void Submit(Engine::Vector2 position, double time);
  SwipeRecord Swipe() const;
  TapRecord Tap() const;
  int InputId() const { return inputId_; }
  double Held() const { return latestTime_ - pressTime_; }
  float TravelDistance() const { return travelled_; }

 private:
  int inputId_;
  double pressTime_, latestTime_;
  Engine::Vector2 press_, previous_, latest_;
  int samples_ = 1;
  float sameDirection_ = 1;
  float travelled_ = 0;
  Engine::Vector2 directionSum_;
};
