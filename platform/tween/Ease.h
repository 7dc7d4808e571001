#pragma once

namespace Tween {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

// Eased progress for t in 0..1 (0 -> 0, 1 -> 1; the back and elastic eases overshoot).
float Evaluate(Ease ease, float t);

}  // namespace Tween
