/*
 * Derives canvas matching, camera size and drag threshold from the screen as read once at start.
 * Both components share one aspect test, but the loading view applies it at creation and the menu
 * at its first frame.
 */
#include "app/framework/ScreenAdaptation/SetScreenUI.h"

#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/ui/EventSystem.h"

namespace {
float Aspect() { return static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height()); }
// 16:9 itself counts as wide; float noise from the division must not tip it.
bool IsWide(float aspect) { return aspect >= SetScreenUI::kWideAspect - 1e-6f; }
}  // namespace

void SetScreenUI::OnFirstFrame() {
  width = Engine::Screen::Width();
  height = Engine::Screen::Height();
  scaler = Aspect();
  const bool wide = IsWide(scaler);
  if (canvasUi) canvasUi->matchWidthOrHeight = wide ? 1.0f : 0.0f;
  if (scaleModel) scaleModel->orthographicSize = wide ? 5.0f : 6.0f;
  // With a threshold of 10, 320 dpi gives 20 and is taken, while 96 dpi gives 6 and is ignored:
  // the threshold only ever grows here.
  const int scaled =
      static_cast<int>(Engine::Screen::Dpi() * static_cast<float>(Engine::EventSystem::pixelDragThreshold) / 160.0f);
  if (scaled > Engine::EventSystem::pixelDragThreshold) Engine::EventSystem::pixelDragThreshold = scaled;
}

void SetScreenLoading::OnCreate() {
  width = Engine::Screen::Width();
  height = Engine::Screen::Height();
  scalerLoading = Aspect();
  if (canvasUi) canvasUi->matchWidthOrHeight = IsWide(scalerLoading) ? 0.0f : 1.0f;
}
