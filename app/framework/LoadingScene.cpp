/*
 * Runs scene switches as coroutines while OnLateUpdate decides when a switch may end. LoadSence
 * makes callers take turns; Switch shows the view, unloads on a change of type, loads the scene
 * and then waits for IsLoading to fall. OnLateUpdate passes the load progress to the view and,
 * once the count is done, takes finished set-up tasks off their queue before it clears IsLoading
 * and starts the fade-out. The task queues are static, so work can be queued without an instance,
 * and their counters have to change together with them.
 */
#include "app/framework/LoadingScene.h"

#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"

namespace {

std::string Describe(const Tasks::Task<>& task) {
  if (task.Status() == Tasks::TaskStatus::Cancelled) return "cancelled";
  try {
    // Rethrowing is how the stored exception's text is reached; one not derived from
    // std::exception ends as plain "faulted".
    if (auto error = task.Error()) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return std::string("faulted: ") + e.what();
  } catch (...) {
  }
  return "faulted";
}

int CurrentSceneId() { return Engine::World::Current().CurrentSceneId(); }

}  // namespace

void LoadingScene::OnCreate() {
  Engine::Log::SetEnabled(true);
  Singleton<LoadingScene>::OnCreate();
  if (!IsRegisteredInstance()) return;
  Engine::World::Current().KeepAcrossScenes(Object());
  // Taken once, so arr_SceneRef has to be filled before this runs; GetSceneRef does not search
  // rows added later.
  _sceneCount = static_cast<int>(arr_SceneRef.size());
}

void LoadingScene::OnFirstFrame() { StartUp(); }

// Brings up the loading view, then the managers object.
Tasks::Task<> LoadingScene::StartUp() {
  if (!loadingObjectRef.IsEmpty()) {
    ::LoadingObject* view = co_await CatalogLoadManager::GetSceneComponentAsync<::LoadingObject>(loadingObjectRef);
    if (view) {
      Engine::GameObject& copy = Engine::World::Current().Instantiate(view->Object(), &GetTransform());
      LoadingObject = copy.GetComponent<::LoadingObject>();
      // The copy fades in by its default flags, without a call to OnShow. The managers object is
      // created after this wait, so the start decision finds the view in place.
      co_await Tasks::WaitUntil([this] { return LoadingObject.Exists() && LoadingObject->DoneFadeIn; });
    }
  }
  if (!gameManagerObject.IsEmpty()) {
    Engine::LoadHandle managers = Engine::Assets::LoadAsync(gameManagerObject.address);
    auto asset = co_await managers.Completion();
    // An asset that is not a template is passed over, and no managers object is created.
    if (auto tmpl = std::dynamic_pointer_cast<Engine::Template>(asset)) Engine::World::Current().Instantiate(tmpl);
  }
}

Tasks::Task<> LoadingScene::LoadSence(ESceneType type) {
  // One switch at a time: a second one would release the same handles again.
  co_await Tasks::WaitUntil([this] { return !switchRunning_; });
  switchRunning_ = true;
  try {
    co_await Switch(type);
  } catch (...) {
    // The flag is cleared on failure too; otherwise later switches would wait for ever.
    switchRunning_ = false;
    throw;
  }
  switchRunning_ = false;
}

Tasks::Task<> LoadingScene::Switch(ESceneType type) {
  // A load still under way is completed before its handle is released.
  if (Handle.IsValid() && !Handle.IsDone()) {
    Engine::Assets::WaitForCompletion(Handle);
    Engine::Assets::Release(Handle);
  }
  IsLoading = true;
  // The view covers the screen before the old scene is unloaded.
  if (LoadingObject.Exists()) co_await LoadingObject->OnShowLoading();
  // Going from one battle straight to another keeps the type, so the unload and the catalog
  // clearing are skipped.
  if (type != CurentScene) {
    if (CurentScene != ESceneType::NONE) co_await SupTaskForUnload();
    CurentScene = type;
  }
  const AssetAddress scene = GetSceneRef(type);
  if (scene.IsEmpty())
    throw std::runtime_error("no scene row for scene type " + std::to_string(static_cast<int>(type)));
  Handle = Engine::Assets::LoadSceneAsync(scene.address);
  co_await Handle.Completion();
  // Tasks still pending from scenes that are gone would hold the screen for ever.
  DropTasksOfUnloadedScenes(ListTaskBeforCloseLoading, _countList);
  DropTasksOfUnloadedScenes(ListTaskLoadingObject, _countListObj);
  // The scene is loaded, so the counter may now run to its end; reaching 100 is what lets
  // OnLateUpdate turn to the queued tasks.
  if (LoadingObject.Exists()) LoadingObject->MaxProgress = 100;
  // The switch ends when the view starts to fade out.
  co_await Tasks::WaitUntil([this] { return !IsLoading; });
}

void LoadingScene::AddTask(Tasks::Task<> task) {
  ListTaskBeforCloseLoading.push_back({std::move(task), CurrentSceneId()});
  ++_countList;
}

void LoadingScene::AddTaskLoadingObj(Tasks::Task<> task) {
  ListTaskLoadingObject.push_back({std::move(task), CurrentSceneId()});
  ++_countListObj;
}

void LoadingScene::OnHideBg(std::function<void()> callback) {
  if (LoadingObject.Exists()) LoadingObject->OnHideBG.push_back({std::move(callback), {}, false});
}

void LoadingScene::OnHideBg(std::function<void()> callback, std::weak_ptr<const void> owner) {
  if (LoadingObject.Exists()) LoadingObject->OnHideBG.push_back({std::move(callback), std::move(owner), true});
}

AssetAddress LoadingScene::GetSceneRef(ESceneType type) const {
  // Bounded by the current size as well, since the table may have shrunk since the count was
  // taken. An unknown type gives an empty address, on which Switch throws.
  const int n = std::min(_sceneCount, static_cast<int>(arr_SceneRef.size()));
  for (int i = 0; i < n; ++i) {
    if (arr_SceneRef[static_cast<std::size_t>(i)].SceneType == type)
      return arr_SceneRef[static_cast<std::size_t>(i)].SceneRef;
  }
  return {};
}

Tasks::Task<> LoadingScene::SupTaskForUnload() {
  if (Handle.IsValid()) Engine::Assets::Release(Handle);
  co_await CatalogLoadManager::UnloadAsyncAllCatalog();
}

void LoadingScene::DropTasksOfUnloadedScenes(std::deque<QueuedTask>& queue, int& count) {
  const int current = CurrentSceneId();
  for (auto it = queue.begin(); it != queue.end();) {
    // A lower id means the task was queued in an earlier scene. Finished tasks stay, so that
    // DequeueFinished can still log how they ended.
    if (it->sceneId < current && !it->task.IsDone()) {
      Engine::Log::Warning("Loading: dropped a pending task of an unloaded scene");
      it = queue.erase(it);
      --count;
    } else {
      ++it;
    }
  }
}

// At most one task leaves the queue per frame, and only from its head.
bool LoadingScene::DequeueFinished(std::deque<QueuedTask>& queue, int& count) {
  // A pending head holds back finished tasks behind it.
  if (queue.empty() || !queue.front().task.IsDone()) return false;
  const Tasks::Task<> done = queue.front().task;
  if (!done.Succeeded()) Engine::Log::Error("Loading: a set-up task " + Describe(done) + "; the switch goes on");
  queue.pop_front();
  --count;
  return true;
}

void LoadingScene::OnLateUpdate() {
  ::LoadingObject* view = LoadingObject.Get();
  if (IsLoading) {
    if (view && Handle.IsValid()) view->UpdateProgessMax(std::min(static_cast<int>(Handle.Progress() * 100), 100));
    // Without a view (a run without its template) the scene load itself stands for the counter.
    const bool counted = view ? view->DoneProcess : Handle.IsDone();
    if (counted) {
      // The count is tested before a task is taken off, so two finished tasks take two frames and
      // the fade-out starts on the third.
      if (_countList <= 0) {
        IsLoading = false;
        if (view) view->OnHideLoading();
      } else {
        DequeueFinished(ListTaskBeforCloseLoading, _countList);
      }
    }
  }
  if (view) {
    // This second queue does not hold up a switch; it shows the busy indicator while tasks remain,
    // also when no scene is loading.
    if (_countListObj <= 0) {
      view->ActiveLoadingBg(true);
    } else {
      view->ActiveLoadingBg(false);
      DequeueFinished(ListTaskLoadingObject, _countListObj);
    }
  }
}

void LoadingScene::OnDestroy() {
  Singleton<LoadingScene>::OnDestroy();
  if (Handle.IsValid()) Engine::Assets::Release(Handle);
}

void LoadingScene::ResetStatics() {
  // Queues and counters are reset together; a count left above 0 with an empty queue would keep a
  // switch from ending.
  ListTaskBeforCloseLoading.clear();
  ListTaskLoadingObject.clear();
  _countList = _countListObj = _sceneCount = 0;
}
