#include "app/framework/Popup/PopupIngameManager.h"

void PopupIngameManager::OnCreate() {
  Singleton::OnCreate();
  if (IsRegisteredInstance()) ListenToBack();
}

void PopupIngameManager::OnDestroy() {
  if (IsRegisteredInstance()) StopListeningToBack();
  Singleton::OnDestroy();
}

void PopupIngameManager::OnClosePopup(PopupBase& popup) {
  Remove(popup);
  if (Empty()) {
    CloseBlackPanel();
  } else {
    PopupStack::ShowBlackPanel();  // back under the popup now on top
  }
}

void PopupIngameManager::ShowBlackPanel() {
  Engine::Log::Info("ShowBlackPanel");
  PopupStack::ShowBlackPanel();
}

void PopupIngameManager::CloseBlackPanel() {
  Engine::Log::Info("CloseBlackPanel");
  PopupStack::CloseBlackPanel();
}

void PopupIngameManager::DoUpdate() {
  UpdateAll();
  if (BlackPanel && BlackPanel->blocksRaycasts && Empty()) {
    // A panel left blocking with nothing open: report what was shown and free the screen.
    Engine::Log::Error("Sida");
    for (PUType t : listShowded) Engine::Log::Error(ToString(t));
    BlackPanel->blocksRaycasts = false;
  }
}
