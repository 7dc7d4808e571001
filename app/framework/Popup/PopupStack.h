#pragma once

#include <algorithm>
#include <vector>

#include "app/framework/Popup/PopupBase.h"
#include "platform/engine/Input.h"
#include "platform/engine/headless/OnScreen.h"
#include "platform/engine/ui/Canvas.h"

// The open popups of a scene (top = last opened) and the dimming panel
// behind the top one; shared by the menu's and the battle's managers.
class PopupStack {
 public:
  std::vector<Engine::Ref<PopupBase>> activePUs;
  Engine::CanvasGroup* BlackPanel = nullptr;

  template <class T>
  T* GetPUTop() const {
    PopupBase* top = Top();
    return top ? dynamic_cast<T*>(top) : nullptr;
  }
  PopupBase* Top() const {
    for (auto it = activePUs.rbegin(); it != activePUs.rend(); ++it) {
      if (it->Exists()) return it->Get();
    }
    return nullptr;
  }
  void Push(PopupBase& popup) {
    popup.MarkOpened();
    activePUs.emplace_back(&popup);
    Engine::OnScreen::PopupOpened(popup, ToString(popup.type));
  }
  // Takes that popup off the stack (wherever it is); answers whether it was on it.
  bool Remove(PopupBase& popup) {
    auto it = std::find_if(activePUs.begin(), activePUs.end(), [&](const auto& r) { return r.Raw() == &popup; });
    if (it == activePUs.end()) return false;
    activePUs.erase(it);
    Engine::OnScreen::PopupClosed(popup);
    return true;
  }
  // The back action: closes the top popup when it allows it; answers whether it did.
  bool CloseTopForBack() {
    PopupBase* top = Empty() ? nullptr : Top();
    if (!top || !top->isBackClose) return false;
    top->ClosePopup();
    return true;
  }
  // Esc (or a phone's back button) closes the top popup while the manager lives.
  void ListenToBack() {
    backSubscription_ = Engine::Input::OnBack([this] { return CloseTopForBack(); });
  }
  void StopListeningToBack() { Engine::Input::Unsubscribe(backSubscription_); }
  bool Empty() {
    activePUs.erase(std::remove_if(activePUs.begin(), activePUs.end(), [](const auto& r) { return !r.Exists(); }),
                    activePUs.end());
    return activePUs.empty();
  }
  // Each open popup's per-frame hook once, from the top down.
  void UpdateAll() {
    const auto open = activePUs;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
      if (PopupBase* p = it->Get(); p && p->IsOpen()) p->DoUpdate();
    }
  }
  void ShowBlackPanel() {
    if (!BlackPanel) return;
    BlackPanel->alpha = 1;
    BlackPanel->blocksRaycasts = true;
    if (PopupBase* top = Top()) {
      Engine::Transform& panel = BlackPanel->GetTransform();
      if (panel.Parent() != top->GetTransform().Parent()) panel.SetParent(top->GetTransform().Parent());
      const int below = top->GetTransform().SiblingIndex() - 1;
      panel.SetSiblingIndex(std::max(0, below));
      if (panel.SiblingIndex() >= top->GetTransform().SiblingIndex()) top->GetTransform().SetAsLastSibling();
    }
  }
  void CloseBlackPanel() {
    if (!BlackPanel) return;
    BlackPanel->alpha = 0;
    BlackPanel->blocksRaycasts = false;
  }

 private:
  Engine::InputSubscription backSubscription_ = 0;
};
