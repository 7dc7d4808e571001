#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

class ProgressBuildConstrucManager;

// One filling bar over a site or a construction: it fills over its duration on the game's
// clock, follows its world point on the screen and runs its callback when full.
class ProgressBuildConstructGui : public Engine::Component {
 public:
  static constexpr Engine::Vector2 Size{132, 34};
  static constexpr float Lift = 100;  // canvas units above its world point: over the scaffolding
  static constexpr float Drop = 80;   // below it, at the site's foot, when the top of the screen cuts it off

  Engine::Ref<Engine::RectTransform> cacheTransform;
  Engine::Ref<Engine::Image> ProgressFill;
  Engine::Vector3 Constructpos;
  bool isActive = false;
  ProgressBuildConstrucManager* Manager = nullptr;

  static ProgressBuildConstructGui& Create(Engine::GameObject& parent);
  void DoFill(Engine::Vector3 ConstructPos, float duration, std::function<void()> callback);
  void DoLateUpdate();
};

// The build and demolition bars in use, in start order, from a pool of bars.
class ProgressBuildConstrucManager : public Engine::Component {
 public:
  std::vector<ProgressBuildConstructGui*> ProgressesBuildConstruct;
  int countProgressBuildConstruct = 0;
  static inline Engine::Ref<Engine::Camera> Camera;  // the battle camera the bars follow

  static ProgressBuildConstrucManager& Create(Engine::GameObject& canvas);
  void ActiveProgressBuildConstruct(Engine::Vector3 ConstructPos, float duration, std::function<void()> callback);
  void DoLateUpdate();
  // A bar is done: off the list, back to the pool.
  void Finished(ProgressBuildConstructGui& bar);

 protected:
  void OnLateUpdate() override { DoLateUpdate(); }

 private:
  std::vector<ProgressBuildConstructGui*> free_;
};
