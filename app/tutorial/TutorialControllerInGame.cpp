/*
 * Runs the scripted first battle: the first frame connects the button, the battle's retreat order
 * and the step machine, and each update then advances the machine on real time. The machine
 * becomes active when the battle reaches PLAY, and its end finishes the battle. Callbacks here
 * capture this, so OnDestroy has to release them.
 */
#include "app/tutorial/TutorialControllerInGame.h"

#include "platform/engine/Time.h"
#include "platform/engine/views/SimMath.h"
#include "simulation/rules/common/Battle.h"
#include "platform/sim/Frame.h"
#include "simulation/schema/GameSchema.h"

float TutorialControllerInGame::CurTime = 0;
float TutorialControllerInGame::DeltaTime = 0;

void TutorialControllerInGame::OnFirstFrame() {
  // An instance that is not the registered singleton, or has no battle, connects nothing.
  if (!IsRegisteredInstance() || !Battle) return;
  if (MyButton) MyButton->onPressRelease.push_back([this] { OnPressRelease(); });
  // The retreat order is the one the script waits for; the button still gives it.
  removeListeners_.push_back(
      Battle->ListenOrderRelease(Sim::SuperCommandType::BackToConstruct, [this] { ClickFallback = true; }));
  Machine.OnSetUp = [](const TutorialStep& step) {
    if (LogTutorial) LogTutorial(step.KeyTutorialAnalytic);
  };
  Machine.RunHandler = [this](TutorialStep& step) { RunStep(step); };
  Machine.OnFinished = [this] { Finish(); };
  // Comes last, so that the first step already finds its callbacks in place.
  Machine.Begin();
}

void TutorialControllerInGame::OnDestroy() {
  // Nothing the battle keeps may call back into a controller that has gone.
  for (auto& remove : removeListeners_) remove();
  removeListeners_.clear();
  if (MyButton) MyButton->onPressRelease.clear();
  Singleton<TutorialControllerInGame>::OnDestroy();
}

// A missing frame, tutorial component or boss health reads as not down.
bool TutorialControllerInGame::BossDown() {
  Sim::Frame* f = Battle->Latest();
  if (!f) return false;
  const auto* tutorial = f->Get<Sim::TutorialComp>(Sim::Game(*f).Tutorial);
  if (!tutorial) return false;
  const auto* health = f->Get<Sim::HealthComp>(tutorial->BOSS);
  return health && health->HealthValue <= Sim::Fixed::FromInt(0);
}

void TutorialControllerInGame::OnUpdate() {
  // The clock moves on before the early return, so time spent without a battle does not arrive
  // later as one large step.
  const float now = static_cast<float>(Engine::Time::UnscaledElapsed());
  DeltaTime = now - CurTime;
  CurTime = now;
  if (!Battle || !IsRegisteredInstance()) return;
  // Active once the battle plays: the loading screen and the camera's intro have gone by then.
  if (!Machine.IsActive && !finished_ && Battle->State() == Sim::GameState::PLAY) Machine.IsActive = true;
  Machine.Update(DeltaTime, Machine.IsNeedCheckBossDie && BossDown());
  // After the machine, so a hand set up by this frame's step already moves in it.
  if (HandDragByTransform) HandDragByTransform->Advance(DeltaTime);
  AutoSpawn.DoUpdate(*Battle);
}

void TutorialControllerInGame::Finish() {
  // Keeps OnUpdate from activating the machine again while the battle is still in PLAY.
  finished_ = true;
  Battle->Finish();
}

void TutorialControllerInGame::ShowTutorialText(int index, const std::string& content) {
  // Indices outside the list are ignored: with three bubbles only 0 to 2 show anything.
  if (index < 0 || static_cast<std::size_t>(index) >= arrTextTutorial.size()) return;
  arrTextTutorial[static_cast<std::size_t>(index)]->OnShowText(content);
}

void TutorialControllerInGame::HideTutorialText() {
  for (TutorialTextHelpContain* bubble : arrTextTutorial)
    if (bubble->IsActive) bubble->OnDeAtive();
}

void TutorialControllerInGame::OnPressRelease() {
  HideTutorialText();
  // The button hides itself too, so each further tap needs it switched on again.
  if (MyButton) MyButton->Object().SetActive(false);
}
