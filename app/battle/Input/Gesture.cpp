/*
 * Accumulates one finger's path sample by sample, from which Swipe and Tap build their records on
 * request.
 */
#include "app/battle/Input/Gesture.h"

using Engine::Vector2;

Gesture::Gesture(int inputId, Vector2 position, double time)
    : inputId_(inputId),
      pressTime_(time),
      latestTime_(time),
      press_(position),
      previous_(position),
      latest_(position) {}

void Gesture::Submit(Vector2 position, double time) {
  latestTime_ = time;
  const Vector2 step = position - latest_;
  const float length = step.Length();
  // Steps shorter than 0.0001 are not counted, but the time above still advances, so a resting
  // finger keeps ageing.
  if (length < 1e-4f) return;
  ++samples_;
  previous_ = latest_;
  latest_ = position;
  directionSum_ += step / length;
  // Compares the overall direction with the mean step direction; samples_ starts at 1, so samples_
  // - 1 is the number of steps. A straight path gives 1; equal steps right and then up give about
  // 0.71.
  sameDirection_ = Vector2::Dot((position - press_).Normalized(), directionSum_ / static_cast<float>(samples_ - 1));
  travelled_ += length;
}

SwipeRecord Gesture::Swipe() const {
  SwipeRecord s;
  s.InputId = inputId_;
  s.StartPosition = press_;
  s.PreviousPosition = previous_;
  s.EndPosition = latest_;
  s.Direction = (latest_ - press_).Normalized();
  s.Duration = Held();
  s.TravelDistance = travelled_;
  s.SameDirection = sameDirection_;
  s.Velocity = s.Duration > 0 ? static_cast<float>(travelled_ / s.Duration) : 0;
  return s;
}

TapRecord Gesture::Tap() const { return {press_, latest_, Held(), travelled_, latestTime_}; }
