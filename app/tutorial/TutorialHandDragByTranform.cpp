/*
 * Loops a hand through rest, slide and hidden pause, with temp as the time left in the current
 * state. SetUp or SetUpONGUI stores the points and restarts the loop, and Advance has to be called
 * every frame to move it. With the default times one round takes 0.5 + 1 + 1 = 2.5 seconds.
 */
#include "app/tutorial/TutorialHandDragByTranform.h"

#include <algorithm>

#include "app/tutorial/ScreenAnchor.h"

Engine::Vector2 TutorialHandDragByTranform::ScreenOf(Engine::Vector3 point) const {
  if (isONGUI || !Battle) return {point.x, point.y};
  const Engine::Vector3 at = Battle->ToScreen(point);
  return {at.x, at.y};
}

void TutorialHandDragByTranform::PlaceAt(Engine::Vector2 screen) {
  if (rectTran) rectTran->SetAnchoredPosition(AnchoredPointOf(*rectTran, screen));
}

void TutorialHandDragByTranform::ShowHand(bool shown) {
  if (rectTran) rectTran->Object().SetActive(shown);
}

void TutorialHandDragByTranform::Begin() {
  IsActive = true;
  PlaceAt(ScreenOf(start));
  state = StateHandMove::None;
  // With no time left, the next Advance shows the hand at once.
  temp = 0;
  Object().SetActive(true);
}

void TutorialHandDragByTranform::SetUp(Engine::Vector3 from, Engine::Vector3 to) {
  startTransfrom = nullptr;
  isONGUI = false;
  start = from;
  end = to;
  Begin();
}

void TutorialHandDragByTranform::SetUp(std::function<Engine::Vector3()> from, Engine::Vector3 to) {
  SetUp(from(), to);
  // Set after the other SetUp, which clears it.
  startTransfrom = std::move(from);
}

void TutorialHandDragByTranform::SetUpONGUI(Engine::Vector2 from, Engine::Vector2 to) {
  startTransfrom = nullptr;
  isONGUI = true;
  WordCamStartPos = Battle ? Battle->CameraRig() : Engine::Vector3{};
  start = {from.x, from.y, 0};
  end = {to.x, to.y, 0};
  Begin();
}

void TutorialHandDragByTranform::DeActive() {
  startTransfrom = nullptr;
  state = StateHandMove::None;
  IsActive = false;
  Object().SetActive(false);
}

void TutorialHandDragByTranform::Advance(float deltaTime) {
  if (!IsActive) return;
  // Screen points do not move with the camera, so the hint ends once the rig is more than
  // DistanceToHide from where it began.
  if (isONGUI && Battle && Engine::Vector3::Distance(WordCamStartPos, Battle->CameraRig()) > DistanceToHide) {
    DeActive();
    return;
  }
  if (startTransfrom) start = startTransfrom();
  if (state == StateHandMove::WaitForMove) PlaceAt(ScreenOf(start));
  if (state == StateHandMove::Move) {
    // Progress comes from the time left: TimeMove 1 with temp 0.25 puts the hand three quarters
    // along.
    const float t = std::clamp(1 - temp / TimeMove, 0.0f, 1.0f);
    const Engine::Vector2 a = ScreenOf(start), b = ScreenOf(end);
    PlaceAt(a + (b - a) * t);
  }
  temp -= deltaTime;
  // At most one state change per call, and the overshoot is dropped, so a long frame cannot skip a
  // state.
  if (temp > 0) return;
  switch (state) {
    case StateHandMove::None:
      PlaceAt(ScreenOf(start));
      ShowHand(true);
      state = StateHandMove::WaitForMove;
      temp = DelayStatMove;
      break;
    case StateHandMove::WaitForMove:
      state = StateHandMove::Move;
      temp = TimeMove;
      break;
    case StateHandMove::Move:
      ShowHand(false);
      state = StateHandMove::None;
      temp = interval;
      break;
  }
}
