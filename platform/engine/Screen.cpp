/*
 * Holds one process-wide record of the drawing surface, which the setters clamp or store and the
 * getters read back.
 */
#include "platform/engine/Screen.h"

namespace Engine {
namespace {
struct ScreenState {
  int width = 1280;
  int height = 720;
  float dpi = 96;
  Rect safeArea;
  int vsync = 1;
};
ScreenState& S() {
  static ScreenState state;
  return state;
}
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::Dpi() { return S().dpi; }

Rect Screen::SafeArea() {
  const Rect& r = S().safeArea;
  // Worked out on each call, so a whole-screen area follows later SetSize calls.
  if (r.width <= 0 || r.height <= 0) return Rect(0, 0, static_cast<float>(S().width), static_cast<float>(S().height));
  return r;
}

void Screen::SetSize(int width, int height) {
  // A size of 0 is stored as 1, so neither side can be zero.
  S().width = width > 0 ? width : 1;
  S().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { S().dpi = dpi > 0 ? dpi : 96; }
void Screen::SetSafeArea(Rect area) { S().safeArea = area; }
int Screen::VSyncCount() { return S().vsync; }
void Screen::SetVSyncCount(int count) { S().vsync = count < 0 ? 0 : count; }

}  // namespace Engine
