#pragma once

#include <functional>
#include <vector>

#include "app/framework/Popup/PUConfigs.h"
#include "app/framework/Popup/PopupStack.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Log.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tasks/Task.h"

// The battle scene's popup manager: like the menu's, with the black panel
// shown at every open and hidden when the last popup closes, and a record
// of every kind opened in the scene.
class PopupIngameManager : public Singleton<PopupIngameManager>, public PopupStack {
 public:
  float TestTime = 0;
  Pool::ObjectPool* MiddlePool = nullptr;
  Pool::ObjectPool* PuPool = nullptr;
  PUConfigs puConfigs;
  std::vector<PUType> listShowded;

  // Failures (a missing template) fault the answer.
  template <class T>
  Tasks::Task<T*> ShowPopup(PUType type, ::ParentType parent, std::function<void()> onClose = nullptr);

  // Takes a closed popup off the stack; the panel moves under the new top, and goes with the last one.
  void OnClosePopup(PopupBase& popup);
  void ShowBlackPanel();
  void CloseBlackPanel();
  void DoUpdate();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

template <class T>
Tasks::Task<T*> PopupIngameManager::ShowPopup(PUType type, ::ParentType parent, std::function<void()> onClose) {
  listShowded.push_back(type);
  const PUConfig* config = puConfigs.GetPUByType(type);
  if (!config) co_return nullptr;
  const PUConfig row = *config;
  auto tmpl = co_await CatalogLoadManager::GetAssetAsync<Engine::Template>(row.Prefab);
  if (!tmpl) throw std::runtime_error("popup template missing: " + row.Prefab.address);
  Pool::ObjectPool* layer = parent == ::ParentType::MIDDLE ? MiddlePool : PuPool;
  if (!layer) throw std::runtime_error("no pool for the popup layer");
  Engine::GameObject& copy = layer->Spawn(tmpl);
  T* popup = copy.GetComponent<T>();
  if (!popup) {
    layer->Despawn(copy);
    throw std::runtime_error("popup template has no popup of the asked kind: " + row.Prefab.address);
  }
  copy.GetTransform().localPosition = {};
  popup->pool = layer;
  popup->type = type;
  popup->order = row.order;
  Push(*popup);
  if (onClose) popup->onCloseEvent.push_back(std::move(onClose));
  Engine::Ref<PopupBase> shown(popup);
  Engine::Ref<PopupIngameManager> self(this);
  popup->onCloseEvent.push_back([self, shown] {
    if (self.Exists() && shown.Exists()) self->OnClosePopup(*shown);
  });
  popup->DoBeforeShowPopup([shown] {
    if (shown.Exists() && shown->IsOpen()) shown->ShowPopup();
  });
  ShowBlackPanel();
  co_return popup;
}
