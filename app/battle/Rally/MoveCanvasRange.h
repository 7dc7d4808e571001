#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/world/GroundShapes.h"

// The ground line of a held or selected rally flag: a plate at the construction, a line to the
// flag and a ring where it ends.
class MoveCanvasRange : public Engine::Component {
 public:
  Engine::Ref<Engine::GroundRectangle> rectTangle;
  Engine::Ref<Engine::GroundLine> line;
  Engine::Transform* targetContain = nullptr;
  bool isShow = false;

  static MoveCanvasRange& Create(Engine::GameObject& parent);

  void Init(Engine::Vector3 StartPos, Engine::Vector3 EndPos);
  void DoUpdateEndPos(Engine::Vector3 EndPos);
  void OnShowShape();
  void OnHideShape();

 private:
  Engine::Vector2 start_;
};
