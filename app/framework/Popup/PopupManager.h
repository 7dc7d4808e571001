#pragma once

#include <functional>

#include "app/framework/Popup/PUConfigs.h"
#include "app/framework/Popup/PopupStack.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Log.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tasks/Task.h"

// The menu scene's popup manager: opens popups by kind into a layer from its
// pools, stacks them and runs their per-frame hooks.
class PopupManager : public Singleton<PopupManager>, public PopupStack {
 public:
  Pool::ObjectPool* MiddlePool = nullptr;
  Pool::ObjectPool* PuPool = nullptr;
  Engine::GameObject* BlockCanvas = nullptr;  // blocks touches while a popup loads
  PUConfigs puConfigs;

  // Answers the popup once it has been asked to show (not when it closes);
  // none for a kind without a row or when loading fails (logged).
  template <class T>
  Tasks::Task<T*> ShowPopup(PUType type, ::ParentType parent, std::function<void()> onClose = nullptr);

  // Takes the closing popup off the stack (the popup's own close calls it).
  void ClosePopup(PopupBase& popup) { Remove(popup); }
  // Closes the top popup when it allows the back action.
  bool CloseTopPU();
  void DoUpdate() { UpdateAll(); }

 protected:
  void OnCreate() override {
    Singleton::OnCreate();
    if (IsRegisteredInstance()) ListenToBack();
  }
  void OnDestroy() override {
    if (IsRegisteredInstance()) StopListeningToBack();
    Singleton::OnDestroy();
  }
};

template <class T>
Tasks::Task<T*> PopupManager::ShowPopup(PUType type, ::ParentType parent, std::function<void()> onClose) {
  const PUConfig* config = puConfigs.GetPUByType(type);
  if (!config) co_return nullptr;
  const PUConfig row = *config;
  auto unblock = [this] {
    if (BlockCanvas) BlockCanvas->SetActive(false);
  };
  T* popup = nullptr;
  try {
    if (BlockCanvas) {
      BlockCanvas->GetTransform().SetAsLastSibling();
      BlockCanvas->SetActive(true);
    }
    auto tmpl = co_await CatalogLoadManager::GetAssetAsync<Engine::Template>(row.Prefab);
    if (!tmpl) throw std::runtime_error("popup template missing: " + row.Prefab.address);
    Pool::ObjectPool* layer = parent == ::ParentType::MIDDLE ? MiddlePool : PuPool;
    if (!layer) throw std::runtime_error("no pool for the popup layer");
    Engine::GameObject& copy = layer->Spawn(tmpl);
    popup = copy.GetComponent<T>();
    if (!popup) {
      layer->Despawn(copy);
      throw std::runtime_error("popup template has no popup of the asked kind: " + row.Prefab.address);
    }
    copy.GetTransform().localPosition = {};
    popup->pool = layer;
    if (popup->IsDownAlphaPreviousPopup) popup->PreviousPopup = GetPUTop<PopupBase>();
    popup->type = type;
    popup->ParentType = parent;
    popup->order = row.order;
    Push(*popup);
    if (onClose) popup->onCloseEvent.push_back(std::move(onClose));
    Engine::Ref<PopupBase> shown(popup);
    popup->DoBeforeShowPopup([shown] {
      if (shown.Exists() && shown->IsOpen()) shown->ShowPopup();
    });
    unblock();
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("ShowPopup failed: ") + e.what());
    unblock();
    co_return nullptr;
  }
  co_return popup;
}

inline bool PopupManager::CloseTopPU() { return CloseTopForBack(); }
