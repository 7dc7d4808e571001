#pragma once

#include "platform/engine/SceneObject.h"

// A timed effect's root: starting it restarts every part under it (particles, picture sheets,
// ground waves) and it runs for DurationTime seconds of scaled time.
class EffectByTime : public Engine::Component {
 public:
  bool IsActive = false;
  float DurationTime = 1;
  float curTime = 0;  // seconds left
  int PoolID = 0;

  virtual void Active();
  virtual void DeActive();
  // Counts the time down by the frame's time; ends the effect at 0.
  void DoUpdate();
  void PrepareResource(int poolId) { PoolID = poolId; }
};
