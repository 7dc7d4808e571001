#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/battle/BattleContent.h"
#include "app/battle/Camera/CameraController.h"
#include "app/framework/Singleton.h"
#include "battle_setup/Battle.h"
#include "platform/engine/views/EntityViews.h"
#include "platform/tasks/Task.h"
#include "simulation/schema/Events.h"

// The battle scene's controller: sets the match up from the current campaign level, starts the
// runner at frame 0 behind the loading screen, steps it at the simulation's tick rate from the
// frame loop, drives the camera and the entity views, and relays the battle's state changes.
class GameFrontController : public Singleton<GameFrontController> {
 public:
  // One multicast hook; raised only when it has subscribers.
  using Action = std::vector<std::function<void()>>;

  CameraController* CameraMoveHandle = nullptr;
  Engine::Ref<Engine::EntityViews> Views;
  // Levels (from 0) below this show a newly seen enemy kind with a camera flight and a popup.
  int LevelLockNewEnemy = 10;
  // An authored match to play instead of the current campaign level (the first battle's).
  std::string MatchAddress;

  Sim::GameState GameState = Sim::GameState::NONE;
  Sim::GameResuilt GameResuilt = Sim::GameResuilt::NONE;
  Action OnGameStart, OnGamePlay, OnGameOver, OnReadyToPlay;
  int Golddigamount = 0;
  double TimeToWriteAnalytic = 0;

  Sim::SimulationRunner* Runner() const { return battle_.Runner.get(); }
  // The content the battle was set up from; none until the set-up has succeeded.
  const BattleContent* Content() const { return content_; }

  void OnGameChangeState(Sim::GameState state, Sim::GameResuilt result);
  // Reports the match's end (at game over, and from the settings popup before it leaves).
  void EventMatchEnd();
  void BackHome();
  void NextLevel();
  virtual Tasks::Task<> InitTask();

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  Tasks::Task<> StartRunner();
  void LeaveBattle();
  // Records how many views outlived the scene (none should).
  void ReportViewsLeft() const;
  // The player control's PLAY once the simulation is ready for it.
  void SendPlayWhenReady();
  void Step();
  // Logs (and records) where the battle stands: its tick, result and frame checksum.
  void ReportBattle(const char* what);

  const BattleContent* content_ = nullptr;
  int level_ = 0;
  BattleSetup::Battle battle_;
  bool playRequested_ = false;
  bool playSent_ = false;
  bool ended_ = false;
  double sinceTick_ = 0;
};
