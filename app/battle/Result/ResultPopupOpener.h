#pragma once

#include "app/battle/GameFrontController.h"
#include "platform/engine/SceneObject.h"

// Opens the victory or the defeat popup a moment after the battle has ended, once per battle.
// A restart that raises the game-over hook without an end opens nothing.
class ResultPopupOpener : public Engine::Component {
 public:
  static constexpr float kDelaySeconds = 1.75f;

  void Watch(GameFrontController& controller);

 protected:
  void OnUpdate() override;

 private:
  Engine::Ref<GameFrontController> controller_;
  bool ended_ = false;
  bool opened_ = false;
  float wait_ = kDelaySeconds;
};

// The scripted first battle's victory popup, opened by its tutorial.
void OpenTutorialVictory();
