/*
 * Shows messages on pooled copies of a toast template. RegisterToastTemplate supplies the template
 * under the toast's address, CreateToastLine builds the manager and its pool on one object, and
 * PushMesseage loads the template, spawns a copy under that pool and hands the text to
 * Toast::SetUp, which also brings the copy back.
 */
#include "app/framework/Toast/ToastManager.h"

#include "app/framework/Toast/Toast.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ui/UiBuilder.h"

// The message is taken by value because the coroutine can suspend before using it; a reference
// could dangle by then.
Tasks::Task<> ToastManager::PushMesseage(std::string message) {
  if (ToastItem.address.empty() || !PoolToast) co_return;
  auto tmpl = co_await CatalogLoadManager::GetAssetAsync<Engine::Template>(ToastItem);
  // Tested again after the wait, during which the scene may have closed or the load may have
  // failed.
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
    // SetUp works through this pointer and ContentTxt: without the canvas group a toast would
    // slide in but neither fade nor return to its pool.
    toast.Canvas = &group;
    Engine::Text& text = Engine::AddText(Engine::CreateUi(root, "Text", Engine::UiBox::Fill()), "", 26,
                                         Engine::Color(1.0f, 0.96f, 0.86f));
    text.bold = true;
    text.SetOutline(Engine::Color(0.16f, 0.09f, 0.04f, 0.95f), 2);
    toast.ContentTxt = &text;
  });
}

ToastManager& CreateToastLine(Engine::GameObject& canvas) {
  Engine::GameObject& line = Engine::CreateUi(canvas, "ToastLine", Engine::UiBox::At({0.5f, 0.24f}, {620, 64}));
  auto& manager = line.AddComponent<ToastManager>();
  manager.PoolToast = &line.AddComponent<Pool::ObjectPool>();
  return manager;
}
