/*
 * Drives the settings popup over the two audio buses and, in a battle, the running simulation.
 * ShowPopup loads the sliders from the current volumes and takes a hold on the pause, DoUpdate
 * polls the sliders for changes, and ClosePopup undoes the layout change and releases the hold.
 * Home and PlayAgain release it too, then shut the battle down before they signal the scene
 * change.
 */
#include "app/battle/Settings/SettingPopup.h"

#include <cmath>

#include "app/battle/FrontConstains.h"
#include "app/battle/GameFrontController.h"
#include "app/framework/EventID.h"
#include "app/framework/Observer.h"
#include "app/framework/Popup/PausingPopups.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"

using namespace Engine;

namespace {

constexpr float kMenuShift = 100;  // the upper group sits lower where the battle's buttons are hidden

// Rounds to the nearest percent: 0.296 shows as 30%, where a plain cast would give 29%.
std::string Percent(float volume) { return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%"; }

void ShutDownBattle(Sim::GameResuilt result) {
  if (!GameFrontController::InstanceExists()) return;
  GameFrontController& controller = *GameFrontController::Instance();
  // A runner that is absent or already stopped is left alone, but the result is still recorded on
  // the controller.
  if (Sim::SimulationRunner* runner = controller.Runner(); runner && runner->IsRunning()) runner->Shutdown();
  controller.GameResuilt = result;
}

}  // namespace

void SettingPopup::ShowPopup() {
  ScalePopup::ShowPopup();
  if (VersionTxt) VersionTxt->text = "   " + Application::Version();
  if (MusicFill) MusicFill->SetValueWithoutNotify(Audio::Volume(AudioBus::Music));
  if (SoundFill) SoundFill->SetValueWithoutNotify(Audio::Volume(AudioBus::Sound));
  // Read back from the slider rather than from the bus, so that DoUpdate compares like with like
  // and sees no change until the slider moves.
  CurValueMusic = MusicFill ? MusicFill->Value() : 1;
  CurValueSound = SoundFill ? SoundFill->Value() : 1;
  ShowVolumes();
  if (!GameFrontController::InstanceExists()) {
    if (InGame) InGame->SetActive(false);
    // Without a battle the upper group moves down 100 and the frame loses 200 in height. Both are
    // relative changes, so ClosePopup must reverse them exactly once.
    if (TopContain) TopContain->SetAnchoredPosition(TopContain->AnchoredPosition() - Vector2{0, kMenuShift});
    if (Frame) Frame->sizeDelta.y -= 2 * kMenuShift;
  }
  PausingPopups::Hold(*this);
}

void SettingPopup::DoUpdate() {
  if (MusicFill && MusicFill->Value() != CurValueMusic) {
    CurValueMusic = MusicFill->Value();
    Audio::SetVolume(AudioBus::Music, CurValueMusic);
  }
  if (SoundFill && SoundFill->Value() != CurValueSound) {
    CurValueSound = SoundFill->Value();
    Audio::SetVolume(AudioBus::Sound, CurValueSound);
  }
  ShowVolumes();
}

void SettingPopup::ShowVolumes() {
  if (MusicValueTxt) MusicValueTxt->text = Percent(CurValueMusic);
  if (SoundValueTxt) SoundValueTxt->text = Percent(CurValueSound);
}

void SettingPopup::ClosePopup() {
  // A second close must stop here, or outside a battle the group would climb another 100 and the
  // frame grow another 200.
  if (!IsOpen()) return;
  ScalePopup::ClosePopup();
  if (InGame) InGame->SetActive(true);
  if (!GameFrontController::InstanceExists()) {
    if (TopContain) TopContain->SetAnchoredPosition(TopContain->AnchoredPosition() + Vector2{0, kMenuShift});
    if (Frame) Frame->sizeDelta.y += 2 * kMenuShift;
  }
  Resume();
}

void SettingPopup::Resume() { PausingPopups::Release(*this, FrontConstains::TimeScale); }

void SettingPopup::Home() {
  Resume();
  // Leaving a battle from here is recorded as a defeat.
  ShutDownBattle(Sim::GameResuilt::DEFEAT);
  Observer::CallSignalsWithoutParam(EventID::BACKHOME);
}

void SettingPopup::PlayAgain() {
  // The game over handlers run after the pause is released but before the simulation is shut down,
  // so they still find the runner as the battle left it.
  Resume();
  if (GameFrontController::InstanceExists())
    for (const auto& handler : GameFrontController::Instance()->OnGameOver) handler();
  ShutDownBattle(Sim::GameResuilt::RESTART);
  Observer::CallSignalsWithoutParam(EventID::NEXT_LEVEL);
  Observer::ClearObserverMenu();
}
