#include "app/battle/PlayerSkills/UtilDrag.h"

#include "app/battle/FrontConstains.h"
#include "app/battle/PlayerSkills/UltiGUIController.h"
#include "app/battle/PlayerSkills/UltiGUIDetect.h"
#include "app/battle/Toasts/BattleCamera.h"

void UtilDrag::OnFirstFrame() {
  // Not the base's subscription: the press aims, the release casts.
  if (myButton) {
    myButton->onPressDown.push_back([this](Engine::Vector2 p) { OnPressDown(p); });
    myButton->onPressRelease.push_back([this] { OnButtonRelease(); });
  }
  // Every finger's moves, the interface's too: the aiming finger went down on the button.
  drag_ = Engine::Input::OnFingerMove([this](const Engine::Touch& t) { OnDrag(t); });
}

void UtilDrag::OnDestroy() { Engine::Input::Unsubscribe(drag_); }

void UtilDrag::MoveMarker(Engine::Vector2 screen) {
  const Engine::Camera* camera = BattleCamera();
  if (!camera || !Controller || !Controller->UltiGUI) return;
  const auto ground = FrontConstains::GetWorldPosFromScreenPos({screen.x, screen.y, 0}, *camera);
  if (!ground) return;  // above the horizon: the marker stays where it was
  curPos = *ground;
  Controller->UltiGUI->GetTransform().SetPosition(curPos);
}

void UtilDrag::OnPressDown(Engine::Vector2 screen) {
  if (WasUsed) return;
  IsActive = true;
  if (!Controller) return;
  if (Controller->SetCameraDrag) Controller->SetCameraDrag(false);
  if (!Controller->UltiGUI) return;
  Controller->UltiGUI->SetRange(Range);
  Controller->UltiGUI->Object().SetActive(true);
  MoveMarker(screen);
  StartPos = Controller->UltiGUI->GetTransform().Position();
  curPos = StartPos;
}

void UtilDrag::OnDrag(const Engine::Touch& touch) {
  if (IsActive) MoveMarker(touch.position);
}

void UtilDrag::OnButtonRelease() {
  if (!IsActive) return;
  IsActive = false;
  if (Controller && Controller->SetCameraDrag) Controller->SetCameraDrag(true);
  if (!Controller || !Controller->UltiGUI) return;
  Controller->UltiGUI->Object().SetActive(false);
  const Engine::Vector3 at = Controller->UltiGUI->GetTransform().Position();
  if (Engine::Vector3::Distance(at, StartPos) <= DistanceToDeactive) return;  // dropped: a press, not an aim
  FirePos = {at.x, 0, at.z};
  UsingSkill();
}
