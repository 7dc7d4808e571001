#pragma once

#include <vector>

#include "app/tutorial/TutorialStep.h"
#include "platform/engine/ui/Graphic.h"

// The tutorial's scene objects by kind (several rows may share one), with the tapping hand and
// the target marker the steps place. The black mist fades out; every other kind goes at once.
class TutorialListSceneObject : public Engine::Component {
 public:
  struct TutorialObject {
    TutorialObjectType Type = TutorialObjectType::NONE;
    Engine::GameObject* TutorialSceneObject = nullptr;
  };

  std::vector<TutorialObject> ArrTutorialObject;
  Engine::GameObject* HandTap = nullptr;
  Engine::GameObject* TargetHighLight = nullptr;

  void EnableTutorialSceneObject(TutorialObjectType type);
  void DisableTutorialSceneObject(TutorialObjectType type, float time);
  bool CheckSceneObjectActive(TutorialObjectType type) const;
  void DisableAllTutorialSceneObject();

 protected:
  void OnUpdate() override;

 private:
  struct Fade {
    Engine::Image* Image = nullptr;
    float Left = 0, Total = 0, From = 1;
  };
  std::vector<Fade> fades_;
};
