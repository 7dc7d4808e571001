/*
 * Keeps one clock for the whole process, which BeginFrame moves on and the getters read, so every
 * caller within a frame sees the same times.
 */
#include "platform/engine/Time.h"

#include <algorithm>

namespace Engine {
namespace {

struct Clock {
  float delta = 0;
  float unscaledDelta = 0;
  double time = 0;
  double unscaledTime = 0;
  float scale = 1;
  long long frames = 0;
};

Clock& C() {
  static Clock clock;
  return clock;
}

}  // namespace

float Time::DeltaTime() { return C().delta; }
float Time::UnscaledDeltaTime() { return C().unscaledDelta; }
double Time::Elapsed() { return C().time; }
double Time::UnscaledElapsed() { return C().unscaledTime; }
float Time::TimeScale() { return C().scale; }
void Time::SetTimeScale(float scale) { C().scale = std::max(0.0f, scale); }
long long Time::FrameCount() { return C().frames; }

void Time::BeginFrame(float unscaledDelta) {
  auto& c = C();
  c.unscaledDelta = unscaledDelta;
  c.delta = unscaledDelta * c.scale;
  c.time += c.delta;
  c.unscaledTime += unscaledDelta;
  ++c.frames;
}

void Time::Reset() { C() = Clock{}; }

}  // namespace Engine
