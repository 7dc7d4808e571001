/*
 * Holds one process-wide record of the current scene and the popups open over it, and turns
 * changes to it into events. Popups that vanish without a report are found only when a scene
 * loads, another popup opens or the list is read, so their popup_closed event carries the frame of
 * that sweep.
 */
#include "platform/engine/headless/OnScreen.h"

#include <algorithm>

#include "platform/engine/headless/Events.h"

namespace Engine {
namespace {

struct OpenPopup {
  // Serves as identity, and may be followed only while life has not expired.
  const Component* popup;
  std::weak_ptr<const void> life;
  std::string name;
  std::string path;  // when it opened, for when it is gone
};

struct OnScreenState {
  std::string scene;
  std::vector<OpenPopup> popups;  // in the order they opened
};

OnScreenState& S() {
  static OnScreenState state;
  return state;
}

void RecordClosed(const OpenPopup& popup) {
  Events::Record("popup_closed", {{"popup", popup.name}, {"path", popup.path}});
}

// Popups destroyed without closing (with their scene) are closed all the same.
void DropDestroyed() {
  auto& p = S().popups;
  // The stable partition keeps the survivors in opening order, which Popups depends on to list the
  // latest first.
  const auto gone = std::stable_partition(p.begin(), p.end(), [](const OpenPopup& o) { return !o.life.expired(); });
  std::for_each(gone, p.end(), RecordClosed);
  p.erase(gone, p.end());
}

}  // namespace

void OnScreen::SceneLoaded(const std::string& address) {
  S().scene = address;
  // Runs before the scene's own event, so the closings are recorded ahead of scene_loaded.
  DropDestroyed();
  Events::Record("scene_loaded", {{"scene", address}});
}

const std::string& OnScreen::Scene() { return S().scene; }

void OnScreen::PopupOpened(const Component& popup, const std::string& name) {
  DropDestroyed();
  S().popups.push_back({&popup, popup.LifeToken(), name, ObjectPath(popup.Object())});
  Events::Record("popup_opened", {{"popup", name}, {"path", S().popups.back().path}});
}

void OnScreen::PopupClosed(const Component& popup) {
  auto& p = S().popups;
  auto it = std::find_if(p.begin(), p.end(), [&](const OpenPopup& o) { return o.popup == &popup; });
  if (it == p.end()) return;
  OpenPopup closed = *it;
  // The popup still exists here, so its path is taken afresh in case it was moved or renamed since
  // it opened.
  closed.path = ObjectPath(popup.Object());
  p.erase(it);
  RecordClosed(closed);
}

std::vector<OnScreen::Popup> OnScreen::Popups() {
  DropDestroyed();
  std::vector<Popup> open;
  const auto& p = S().popups;
  for (auto it = p.rbegin(); it != p.rend(); ++it) open.push_back({it->name, ObjectPath(it->popup->Object())});
  return open;
}

void OnScreen::Reset() { S() = OnScreenState{}; }

std::string ObjectPath(const GameObject& object) {
  std::string path = object.name;
  for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) path = t->Object().name + "/" + path;
  return path;
}

}  // namespace Engine
