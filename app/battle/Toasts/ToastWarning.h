#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/framework/MapMode.h"
#include "app/framework/Singleton.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "simulation/schema/GameController.h"

enum class TOASTWARNING { NONE = 0, PASSIVE = 1, ACTIVE = 2 };

struct BG_WarningObject {
  TOASTWARNING Type = TOASTWARNING::NONE;
  Engine::GameObject* GO = nullptr;
};

// The HUD's big banner: the level and its goal when the intro ends, then at most one warning a
// battle: the enemy's reinforcements (the enemy walls stand or the last phases come), or, in
// the conquest and defence modes, the boss.
class ToastWarning : public Singleton<ToastWarning> {
 public:
  static constexpr int kLatePhase = 7;  // the phase from which the enemy brings its strongest

  Engine::Text* ToastTxt = nullptr;
  Engine::Text* LevelTxt = nullptr;
  Engine::Text* GoalTxt = nullptr;
  Engine::CanvasGroup* Toast = nullptr;
  std::array<std::string, 3> ToastString;  // by TOASTWARNING
  std::vector<BG_WarningObject> BGObject;
  Engine::GameObject* BossWarning = nullptr;
  std::array<std::string, 3> TitleMap;  // the goal by MapMode
  float TimeDelay = 1.6f;
  float TimeFade = 0.3f;
  float TimeScale = 0.35f;
  float StartSizeScale = 0.6f;
  float EndSizeScale = 1.0f;
  bool IsFirstSet = false;
  TOASTWARNING IndexToast = TOASTWARNING::NONE;

  // The level label and goal, when the camera's intro ends (none on the first level).
  void MessageMapMode();
  // Every playing frame: the one warning of the battle, when its moment comes.
  void DoUpdate(const Sim::GameController& g);
  void PushMessage(const std::string& content, TOASTWARNING type, std::function<void()> callback, bool Active);
};
