#pragma once

#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tasks/Task.h"

// The first scene's logo on black. At its first frame it settles the
// "Appversion" preference, waits LogoTime seconds and hands over to the
// inactive loading scene object.
class LogoSplash : public Engine::Component {
 public:
  float logoFullScreenScale = 0.8f;
  std::shared_ptr<Engine::Sprite> texture;
  float LogoTime = 1;
  Engine::GameObject* LoadingSceneGo = nullptr;
  std::string VesionKey = "Appversion";

  // The logo's box on a screen: (width + e) / 2 by (height + e) / 2 with e
  // the shorter side, times the scale; the picture fits inside undistorted.
  static Engine::Vector2 LogoBox(int width, int height, float scale);
  // A missing or different stored version clears the downloaded-asset
  // cache; the running version is stored.
  static void CheckAppVersion(const std::string& key);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { Run(); }
  void OnLateUpdate() override;

 private:
  Tasks::Task<> Run();
  Engine::RectTransform* logo_ = nullptr;
};
