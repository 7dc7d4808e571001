#pragma once

namespace Engine {

// Frame time. Scaled time follows the time scale (0 stops it); unscaled time
// is the real frame time (the fixed step when running headless).
class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double Elapsed();
  static double UnscaledElapsed();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static long long FrameCount();

  // The engine's frame loop advances the clock.
  static void BeginFrame(float unscaledDelta);
  static void Reset();
};

}  // namespace Engine
