#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

// Wide screens (16:9 and wider) match the menu canvas by height and show the
// interface's 3D models closer; narrower ones match by width. Also scales the
// drag threshold with the screen's density.
class SetScreenUI : public Engine::Component {
 public:
  Engine::CanvasScaler* canvasUi = nullptr;
  float scaler = 0;
  int width = 0;
  int height = 0;
  Engine::Camera* scaleModel = nullptr;

  static constexpr float kWideAspect = 16.0f / 9.0f;

 protected:
  void OnFirstFrame() override;
};

// The loading view's canvas takes the opposite choice.
class SetScreenLoading : public Engine::Component {
 public:
  Engine::CanvasScaler* canvasUi = nullptr;
  float scalerLoading = 0;
  int width = 0;
  int height = 0;

 protected:
  void OnCreate() override;
};
