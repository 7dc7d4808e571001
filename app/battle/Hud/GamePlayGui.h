#pragma once

#include <string>
#include <vector>

#include "app/framework/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "simulation/schema/Enums.h"

namespace Sim {
class Frame;
}
class CameraController;
class CommandButton;
class FeedbackTexts;
class GlobalInfoGUI;
class GoldMine;
class JoyGoldUpGradeGUI;
class TroopButtonRow;

// The battle HUD: keeps the army and gold counters, the mode timer and the troop, gold-mine and
// order buttons current while the battle is played; points off-screen enemies out with an arrow,
// offers a way back to the base, warns when an own building is hit off screen and fades in and
// out with the battle's states.
class GamePlayGui : public Singleton<GamePlayGui> {
 public:
  CameraController* camera = nullptr;
  GlobalInfoGUI* GlobalUI = nullptr;
  TroopButtonRow* TroopButtons = nullptr;
  JoyGoldUpGradeGUI* JoyGold = nullptr;
  GoldMine* Mine = nullptr;
  FeedbackTexts* Feedback = nullptr;
  std::vector<CommandButton*> Commands;
  Engine::GameObject* TimerContain = nullptr;
  Engine::Text* TimerTxt = nullptr;
  Engine::Button* PauseBtn = nullptr;
  Engine::CanvasGroup* CanvasGroupMainContain = nullptr;
  Engine::CanvasGroup *EnemyNoti = nullptr, *HomeNoti = nullptr;
  Engine::RectTransform* RotateNoti = nullptr;
  Engine::Button *NotiButton = nullptr, *HomeButton = nullptr;
  float HomePosZ = 18;  // the camera this far up the field from its home offers the way back
  Engine::GameObject* BlockMoveCamera = nullptr;
  Engine::GameObject* WarningConstruct = nullptr;

  bool isGamePlay = false;

  // The mode timer's text: minutes and seconds, hours dropped (65.4 s: "01:05").
  static std::string SetTimeTxt(float seconds);

  // An own building was hit at this world point (the event bridge): warns while it is off screen.
  void OnConstructWasAttack(Engine::Vector3 view);
  void MoveCameraToEnemy();
  void MovetoHome();
  void OpenSettingPopup();
  // Shows or hides the layer that keeps the camera from being dragged.
  void SetCameraBlocked(bool blocked);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void DoUpdate(Sim::Frame& frame);
  void OnGameStart();
  void OnReadyToPlay();
  void OnGameOver();
  void OnDoneCameraMove();
  void ShowEnemyNoti(Sim::Frame& frame);
  void ShowHomeNoti();
  void ShowConstructWarning();

  bool WasWarning = false;
  bool hasView_ = false;
  Engine::Vector3 View;
  float timeTuturnoff = 1;
};
