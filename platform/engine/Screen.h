#pragma once

#include "platform/engine/Math.h"

namespace Engine {

// The drawing surface in pixels; y grows upwards from the bottom-left corner.
class Screen {
 public:
  static int Width();
  static int Height();
  static float Dpi();
  // The part of the screen free of notches and rounded corners.
  static Rect SafeArea();

  // Set by the engine when the window opens or changes size; tests set their own.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  // An empty rectangle means the whole screen.
  static void SetSafeArea(Rect area);

  // Frames are paced to every n-th display refresh (1 or 2); 0 does not wait.
  static int VSyncCount();
  static void SetVSyncCount(int count);
};

}  // namespace Engine
