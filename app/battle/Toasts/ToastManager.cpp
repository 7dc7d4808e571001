/*
 * Shows a short text notice: the template is loaded asynchronously, a copy is spawned from the
 * pool under the pool's own transform, and the Toast on that copy receives the message. The
 * template registered at the end carries its Toast on the root object, which is where PushMesseage
 * looks for it.
 */
#include "app/battle/Toasts/ToastManager.h"

#include "app/battle/Toasts/NoticeStyle.h"
#include "app/battle/Toasts/Toast.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Assets.h"

Tasks::Task<> ToastManager::PushMesseage(std::string message) {
  if (ToastItem.address.empty() || !PoolToast) co_return;
  auto tmpl = co_await CatalogLoadManager::GetAssetAsync<Engine::Template>(ToastItem);
  // The scene may end during the wait, so everything is tested again. InstanceExists must come
  // before PoolToast, since that member can't be read once the manager is gone.
  if (!tmpl || !InstanceExists() || !PoolToast) co_return;
  Engine::GameObject& copy = PoolToast->Spawn(tmpl, &PoolToast->GetTransform());
  if (Toast* toast = copy.GetComponent<Toast>()) toast->SetUp(*PoolToast, message);
}

void RegisterToastTemplate() {
  Engine::Assets::RegisterTemplate(ToastManager::kToastAddress, [](Engine::GameObject& root) {
    auto& rect = root.AddComponent<Engine::RectTransform>();
    rect.sizeDelta = {620, 64};
    auto& group = root.AddComponent<Engine::CanvasGroup>();
    group.blocksRaycasts = false;  // a toast never stands in a finger's way
    auto& plate = Engine::AddImage(root, LayoutSprite("art/ui/panel-inner.png"), Engine::Color(1, 1, 1, 0.92f));
    plate.raycastTarget = false;
    auto& toast = root.AddComponent<Toast>();
    toast.Canvas = &group;
    toast.ContentTxt = &NoticeStyle::OutlinedText(root, "Text", Engine::UiBox::Fill(), "", 26);
  });
}
