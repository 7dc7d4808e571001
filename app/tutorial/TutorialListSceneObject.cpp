/*
 * Switches tutorial objects on and off by kind, acting on every row that shares the kind. A timed
 * hide of the black mist is queued in fades_, and OnUpdate carries it out.
 */
#include "app/tutorial/TutorialListSceneObject.h"

#include "platform/engine/Time.h"

void TutorialListSceneObject::EnableTutorialSceneObject(TutorialObjectType type) {
  for (const TutorialObject& row : ArrTutorialObject)
    if (row.Type == type && row.TutorialSceneObject) row.TutorialSceneObject->SetActive(true);
}

void TutorialListSceneObject::DisableTutorialSceneObject(TutorialObjectType type, float time) {
  for (const TutorialObject& row : ArrTutorialObject) {
    if (row.Type != type || !row.TutorialSceneObject) continue;
    auto* image = row.TutorialSceneObject->GetComponent<Engine::Image>();
    // Starts from the present alpha, so a half-transparent mist does not jump.
    if (type == TutorialObjectType::BG_BLACK_MIST && image && time > 0)
      fades_.push_back({image, time, time, image->color.a});
    else
      row.TutorialSceneObject->SetActive(false);
  }
}

bool TutorialListSceneObject::CheckSceneObjectActive(TutorialObjectType type) const {
  // One active row is enough, and a mist still fading counts as active.
  for (const TutorialObject& row : ArrTutorialObject)
    if (row.Type == type && row.TutorialSceneObject && row.TutorialSceneObject->ActiveSelf()) return true;
  return false;
}

void TutorialListSceneObject::DisableAllTutorialSceneObject() {
  for (const TutorialObject& row : ArrTutorialObject)
    if (row.TutorialSceneObject) row.TutorialSceneObject->SetActive(false);
}

void TutorialListSceneObject::OnUpdate() {
  // Real time, so the fade goes on while the game is paused.
  const float delta = Engine::Time::UnscaledDeltaTime();
  std::erase_if(fades_, [delta](Fade& fade) {
    fade.Left -= delta;
    // From 0.8 over 2 seconds, 0.5 seconds left gives 0.2.
    fade.Image->color.a = fade.Left > 0 ? fade.From * fade.Left / fade.Total : 0;
    if (fade.Left > 0) return false;
    fade.Image->Object().SetActive(false);
    return true;
  });
}
