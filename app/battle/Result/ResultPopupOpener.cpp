/*
 * Waits for the battle's end and then opens the matching result popup. The hook set in Watch only
 * records the end; OnUpdate counts the delay down in real time from there and opens the popup
 * once. OpenTutorialVictory goes past this waiting.
 */
#include "app/battle/Result/ResultPopupOpener.h"

#include "app/battle/Result/DefeatPopup.h"
#include "app/battle/Result/VictoryPopup.h"
#include "app/framework/Popup/PopupIngameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace {

template <class P>
Tasks::Task<> Open(PUType type) {
  try {
    co_await PopupIngameManager::Instance()->ShowPopup<P>(type, ParentType::MIDDLE);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("the battle's result did not open: ") + e.what());
  }
}

}  // namespace

void ResultPopupOpener::Watch(GameFrontController& controller) {
  controller_ = &controller;
  Engine::Ref<ResultPopupOpener> self(this);
  controller.OnGameOver.push_back([self] {
    // Assigned, not only set: a later signal in another state clears a recorded end.
    if (self.Exists() && self->controller_.Exists())
      self->ended_ = self->controller_->GameState == Sim::GameState::GAME_OVER;
  });
}

void ResultPopupOpener::OnUpdate() {
  if (!ended_ || opened_ || !controller_.Exists()) return;
  wait_ -= Engine::Time::UnscaledDeltaTime();
  // Without a manager nothing is marked as opened, so the next frame tries again.
  if (wait_ > 0 || !PopupIngameManager::InstanceExists()) return;
  opened_ = true;
  if (controller_->GameResuilt == Sim::GameResuilt::VICTORY) {
    // Static, so a value left by OpenTutorialVictory would otherwise carry over.
    VictoryPopup::Tutorial = false;
    Open<VictoryPopup>(PUType::VICTORY);
  } else {
    Open<DefeatPopup>(PUType::DEFEAT);
  }
}

void OpenTutorialVictory() {
  if (!PopupIngameManager::InstanceExists()) return;
  VictoryPopup::Tutorial = true;
  Open<VictoryPopup>(PUType::VICTORY);
}
