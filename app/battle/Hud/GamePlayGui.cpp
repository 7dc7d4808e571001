/*
 * Drives the battle HUD from two sources: scene and bridge events set flags and fades, and the
 * per-frame updates read the simulation frame and pass values on to the child widgets. OnCreate
 * subscribes to the battle, OnFirstFrame wires the buttons. Counters and order buttons run
 * whenever the simulation is in PLAY, while troop buttons, timer and notices also wait for
 * isGamePlay, which OnReadyToPlay sets and OnGameOver clears. The enemy arrow and the jump to an
 * enemy share one walk over the units but choose their target differently.
 */
#include "app/battle/Hud/GamePlayGui.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "app/battle/Bridge/EventHandle.h"
#include "app/battle/Camera/CameraController.h"
#include "app/battle/Camera/IngameCameraManager.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/FrontConstains.h"
#include "app/battle/GameFrontController.h"
#include "app/battle/Hud/CommandButton.h"
#include "app/battle/Hud/GlobalInfoGUI.h"
#include "app/battle/Hud/GoldMine.h"
#include "app/battle/Hud/JoyGoldUpGradeGUI.h"
#include "app/battle/Hud/TroopButtonRow.h"
#include "app/battle/Settings/SettingPopup.h"
#include "app/framework/Observer.h"
#include "app/framework/Popup/PopupIngameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/views/SimMath.h"
#include "platform/sim/Frame.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/GameController.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/UnitComponents.h"

using Engine::Vector3;

namespace {

// Alpha alone would leave an invisible group still catching presses, so input is switched together
// with it.
void Show(Engine::CanvasGroup& group, bool shown) {
  group.alpha = shown ? 1 : 0;
  group.blocksRaycasts = shown;
  group.interactable = shown;
}

// The enemy units of the frame: their positions, and whether each is on the move.
template <class Visit>
void ForEachEnemyUnit(Sim::Frame& frame, Visit visit) {
  for (auto [e, stats, health, at] : frame.Filter<Sim::TroopStats, Sim::HealthComp, Sim::Transform3D>()) {
    (void)stats;
    // Every team other than ALLY counts as enemy, and units marked dead are passed over while they
    // are still in the frame.
    if (health->TeamID == Sim::TeamID::ALLY || health->IsDead) continue;
    // Movement is looked up outside the filter so that a unit without a MoveComp is still visited,
    // as a standing one.
    const auto* move = frame.Get<Sim::MoveComp>(e);
    visit(Engine::ToVector3(at->Position), move && move->IsMoving);
  }
}

Vector3 RigPosition(const CameraController* camera) {
  return camera && camera->cacheTransform ? camera->cacheTransform->Position() : Vector3{};
}

}  // namespace

std::string GamePlayGui::SetTimeTxt(float seconds) {
  // Takes off whole hours first: 3725 s leaves 125 s, which gives 2 minutes and 5 seconds, so
  // "02:05".
  const float timer = seconds - 3600 * std::floor(seconds / 3600);
  const int minutes = static_cast<int>(std::floor(timer / 60));
  const int rest = static_cast<int>(std::floor(timer - static_cast<float>(minutes) * 60));
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
  return text;
}

void GamePlayGui::OnCreate() {
  Singleton<GamePlayGui>::OnCreate();
  // The battle may reach its first state before the HUD's first frame; the scene's managers
  // made before the HUD are registered by now.
  if (GameFrontController* scene = GameFrontController::Instance()) {
    scene->OnGameStart.push_back([this] { OnGameStart(); });
    scene->OnReadyToPlay.push_back([this] { OnReadyToPlay(); });
    scene->OnGameOver.push_back([this] { OnGameOver(); });
  }
  Observer::RegisterSignalsWithoutParam(EventID::_INGAME_START_GAME, [this] { OnDoneCameraMove(); });
  if (EventHandle* bridge = EventHandle::Instance()) {
    // The bridge handlers test this reference before they touch the HUD, and the gold handler also
    // tests for a mine, so an event with nobody to receive it is dropped.
    Engine::Ref<GamePlayGui> self(this);
    bridge->OnTriggerGold.Add([self](const Sim::EventOnTriggerGold& e) {
      if (self && self->Mine) self->Mine->ConsumeEvent(e);
    });
    bridge->OnConstructWasAttack.Add([self](Vector3 at) {
      if (self) self->OnConstructWasAttack(at);
    });
  }
}

void GamePlayGui::OnFirstFrame() {
  if (NotiButton) NotiButton->onPressRelease.push_back([this] { MoveCameraToEnemy(); });
  if (HomeButton) HomeButton->onPressRelease.push_back([this] { MovetoHome(); });
  if (PauseBtn) PauseBtn->onClick.push_back([this] { OpenSettingPopup(); });
}

void GamePlayGui::OnDestroy() {
  // Clears the callback held by the camera before the HUD goes, so the camera cannot call into a
  // destroyed object.
  if (camera) camera->HideBlockMoveCamera = nullptr;
  Singleton<GamePlayGui>::OnDestroy();
}

void GamePlayGui::OnUpdate() {
  Sim::Frame* frame = MyPlayerControl::CurrentFrame();
  if (!frame || !MyPlayerControl::InstanceExists()) return;
  if (Sim::GlobalGameController(*frame).GameState == Sim::GameState::PLAY) DoUpdate(*frame);
}

void GamePlayGui::DoUpdate(Sim::Frame& frame) {
  const Sim::GameController& game = Sim::GlobalGameController(frame);
  // The gold shown is what is left to spend: purchases not yet paid are already taken off.
  const int gold = MyPlayerControl::Instance()->GoldLeft();
  if (GlobalUI) {
    // The gold is replaced in a copy because the original belongs to the simulation's frame, which
    // the HUD must not change.
    Sim::GameController shown = game;
    shown.CurrentGold = gold;
    GlobalUI->DoUpdate(shown);
  }
  if (isGamePlay) {
    if (TroopButtons) TroopButtons->DoUpdate(frame, gold);
    // BattleGround mode has no timer, so its container is not switched on there.
    if (TimerContain && TimerTxt && game.MapMode != Sim::MapMode::BattleGround) {
      TimerContain->SetActive(true);
      TimerTxt->text = SetTimeTxt(Engine::ToFloat(game.TimeMapMode));
    }
    ShowEnemyNoti(frame);
    ShowHomeNoti();
    ShowConstructWarning();
  }
  for (CommandButton* button : Commands) button->DoUpdate();
}

void GamePlayGui::OnLateUpdate() {
  Sim::Frame* frame = MyPlayerControl::CurrentFrame();
  if (!isGamePlay || !frame || !MyPlayerControl::InstanceExists()) return;
  // The gold left is read again here instead of reusing the value from OnUpdate, so the price
  // colour follows what can be spent at this moment.
  if (JoyGold) JoyGold->DoLateUpdate(*frame, MyPlayerControl::Instance()->GoldLeft());
}

void GamePlayGui::ShowEnemyNoti(Sim::Frame& frame) {
  if (!EnemyNoti) return;
  const Engine::Camera* view = IngameCameraManager::CameraIngame.Get();
  if (!view) return;
  const Vector3 eye = view->GetTransform().Position();
  bool onScreen = false;
  bool found = false;
  Vector3 target;
  float nearest = std::numeric_limits<float>::max();
  ForEachEnemyUnit(frame, [&](Vector3 at, bool moving) {
    if (onScreen) return;
    // One visible enemy, even a standing one, is enough to suppress the arrow, and the remaining
    // units are then skipped. Off screen only moving units can become the target.
    if (FrontConstains::CheckPosInScreen(at)) {
      onScreen = true;
      return;
    }
    const float distance = (at - eye).Length();
    if (moving && distance < nearest) {
      nearest = distance;
      target = at;
      found = true;
    }
  });
  // The target must also lie further up the field than the camera, so an enemy behind the view
  // gets no arrow.
  const bool shown = !onScreen && found && target.z > eye.z;
  Show(*EnemyNoti, shown);
  if (!shown || !RotateNoti) return;
  // Point from the middle of the screen towards the enemy's place beyond its edge.
  const Vector3 screen = view->WorldToScreenPoint(target);
  const float dx = screen.x - static_cast<float>(Engine::Screen::Width()) / 2;
  const float dy = screen.y - static_cast<float>(Engine::Screen::Height()) / 2;
  // atan2 measures from the right-hand direction, and taking off 90 makes straight up the zero
  // rotation. An enemy straight above the middle gives 90 - 90 = 0, one straight to the right
  // gives 0 - 90 = -90.
  const float degrees = std::atan2(dy, dx) * 57.29578f - 90;
  RotateNoti->SetRotation(degrees);
}

void GamePlayGui::ShowHomeNoti() {
  if (!HomeNoti || !camera) return;
  const float z = RigPosition(camera).z - camera->Home.z;
  // Alpha doubles as the shown flag, so Show runs only on a crossing. With HomePosZ at 18, an
  // offset of 18.5 shows the button and 17.5 hides it; exactly 18 changes nothing.
  if (HomeNoti->alpha != 1 && z > HomePosZ) Show(*HomeNoti, true);
  if (HomeNoti->alpha == 1 && z < HomePosZ) Show(*HomeNoti, false);
}

void GamePlayGui::OnConstructWasAttack(Vector3 view) {
  WasWarning = true;
  hasView_ = true;
  View = view;
  // Each new hit restarts the one-second countdown, so steady attacks keep the warning up, and the
  // latest hit decides which place is watched.
  timeTuturnoff = 1;
}

void GamePlayGui::ShowConstructWarning() {
  if (!WarningConstruct) return;
  // Covers a banner that is active although no hit has been reported, such as one that starts out
  // active.
  if (!WasWarning && WarningConstruct->ActiveSelf()) WarningConstruct->SetActive(false);
  if (!hasView_ || !WasWarning) return;
  timeTuturnoff -= Engine::Time::DeltaTime();
  const bool onScreen = FrontConstains::CheckPosInScreen(View);
  // Ends after a second without a hit, or at once when the place comes into view. Clearing both
  // flags keeps the banner down until the next hit.
  if (timeTuturnoff <= 0 || onScreen) {
    WasWarning = hasView_ = false;
    WarningConstruct->SetActive(false);
    return;
  }
  if (!WarningConstruct->ActiveSelf()) WarningConstruct->SetActive(true);
}

void GamePlayGui::MoveCameraToEnemy() {
  Sim::Frame* frame = MyPlayerControl::CurrentFrame();
  if (!frame || !camera) return;
  const Vector3 rig = RigPosition(camera);
  bool found = false;
  Vector3 target;
  float nearest = std::numeric_limits<float>::max();
  // Unlike the arrow, this measures from the camera rig and accepts standing enemies too. With no
  // living enemy nothing is found and the camera stays where it is.
  ForEachEnemyUnit(*frame, [&](Vector3 at, bool) {
    const float distance = (at - rig).Length();
    if (distance <= nearest) {
      nearest = distance;
      target = at;
      found = true;
    }
  });
  if (found) camera->MoveCamera({target.x, 0, target.z}, 1, 0, nullptr);
}

void GamePlayGui::MovetoHome() {
  if (camera) camera->MoveCamera(camera->Home, 1, 0, nullptr);
}

void GamePlayGui::OpenSettingPopup() {
  // Opens only when no other popup is up, so repeated presses do not stack settings windows.
  if (!PopupIngameManager::InstanceExists() || !PopupIngameManager::Instance()->Empty()) return;
  // The manager is passed as a parameter, not captured: the temporary lambda dies at the end of
  // this statement, while a coroutine keeps its parameters for as long as it lives.
  [](PopupIngameManager& manager) -> Tasks::Task<> {
    co_await manager.ShowPopup<SettingPopup>(PUType::SETTING, ParentType::MIDDLE);
  }(*PopupIngameManager::Instance());
}

void GamePlayGui::SetCameraBlocked(bool blocked) {
  if (BlockMoveCamera) BlockMoveCamera->SetActive(blocked);
}

void GamePlayGui::OnGameStart() {
  if (CanvasGroupMainContain) Engine::DoFade(*CanvasGroupMainContain, 1, 0.5f);
}

void GamePlayGui::OnReadyToPlay() { isGamePlay = true; }

void GamePlayGui::OnDoneCameraMove() {
  if (PauseBtn) PauseBtn->interactable = true;
  // The mine may already have reached its top level by now, and buying must then stay off.
  if (JoyGold) JoyGold->CanBuy = !JoyGold->IsMax;
  Observer::RemoveSignalsWithoutParam(EventID::_INGAME_START_GAME);
}

// Input is cut at once and not after the 0.2 s fade, so no button can be pressed while the HUD is
// disappearing.
void GamePlayGui::OnGameOver() {
  isGamePlay = false;
  SetCameraBlocked(true);
  if (CanvasGroupMainContain) {
    Engine::DoFade(*CanvasGroupMainContain, 0, 0.2f);
    CanvasGroupMainContain->interactable = false;
    CanvasGroupMainContain->blocksRaycasts = false;
  }
}
