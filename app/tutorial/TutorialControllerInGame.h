#pragma once

#include <functional>
#include <vector>

#include "app/framework/Singleton.h"
#include "app/framework/TutorialBattle.h"
#include "app/tutorial/FirstBattleScript.h"
#include "app/tutorial/ScreenAnchor.h"
#include "app/tutorial/TutorialHandDragByTranform.h"
#include "app/tutorial/TutorialListSceneObject.h"
#include "app/tutorial/TutorialMissionContain.h"
#include "app/tutorial/TutorialSpawnAllyAuto.h"
#include "app/tutorial/TutorialStepMachine.h"
#include "app/tutorial/TutorialTextHelpContain.h"
#include "platform/engine/ui/Button.h"

// The scripted first battle's controller: runs the authored steps over the battle scene with
// the bubbles, hands, spotlight and marks of its overlay, and sends the tutorial's commands.
class TutorialControllerInGame : public Singleton<TutorialControllerInGame> {
 public:
  TutorialBattle* Battle = nullptr;
  Engine::Button* MyButton = nullptr;  // full-screen tap to continue
  std::vector<TutorialTextHelpContain*> arrTextTutorial;
  TutorialListSceneObject* ListSceneObjectTutorial = nullptr;
  TutorialHandDragByTranform* HandDragByTransform = nullptr;
  TutorialMissionContain* Missions = nullptr;
  ScreenAnchor* HandTapAnchor = nullptr;
  ScreenAnchor* TargetAnchor = nullptr;
  TutorialSpawnAllyAuto AutoSpawn;
  TutorialStepMachine Machine;
  // Called with each step's analytics key ("Tutorial" + key); unset, nothing is logged.
  static inline std::function<void(const std::string&)> LogTutorial;

  bool ClickFallback = false;
  Engine::Vector3 ShamanCache;
  bool HasShamanCache = false;
  Engine::Vector3 DragHandEnd;

  static float CurTime, DeltaTime;

  void ShowTutorialText(int index, const std::string& content);
  void HideTutorialText();
  void OnPressRelease();
  // The step kinds' handlers (one frame of the current step).
  void RunStep(TutorialStep& step);

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool BossDown();
  void Finish();
  std::vector<std::function<void()>> removeListeners_;
  std::vector<Engine::Vector3> flagsAtStep_;  // where the flags stood when CHECK_FLAG_MOVE began
  bool finished_ = false;
};
