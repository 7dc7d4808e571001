#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "app/framework/ESceneType.h"
#include "app/framework/LoadingObject.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Assets.h"
#include "platform/tasks/Task.h"

// The scene switcher and owner of the loading screen; lives for the whole
// run. Every change of scene goes through LoadSence: the loading view
// covers the screen, the old scene and the shared asset cache go when the
// scene type changes, the new scene loads, and the view stays until its
// counter reached 100 and every task the new scene queued with AddTask has
// finished (succeeded, faulted or cancelled - faults are logged).
class LoadingScene : public Singleton<LoadingScene> {
 public:
  AssetAddress loadingObjectRef;
  AssetAddress gameManagerObject;
  std::vector<SceneConfig> arr_SceneRef;
  ESceneType CurentScene = ESceneType::NONE;
  Engine::Ref<::LoadingObject> LoadingObject;
  bool IsLoading = false;
  Engine::LoadHandle Handle;

  static inline int _countList = 0;
  static inline int _countListObj = 0;
  static inline int _sceneCount = 0;

  // Starts a switch; returns at its first wait. A switch asked for while
  // another runs starts when that one has finished.
  Tasks::Task<> LoadSence(ESceneType type);
  static void AddTask(Tasks::Task<> task);
  static void AddTaskLoadingObj(Tasks::Task<> task);
  // Runs once when the view has faded out. With an owner's life token the
  // callback is dropped if the owner has died by then.
  void OnHideBg(std::function<void()> callback);
  void OnHideBg(std::function<void()> callback, std::weak_ptr<const void> owner);
  AssetAddress GetSceneRef(ESceneType type) const;
  Tasks::Task<> SupTaskForUnload();

  static std::size_t QueuedTasks() { return ListTaskBeforCloseLoading.size(); }
  // Forgets the static queues (tests, the end of a run).
  static void ResetStatics();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  // A queued task and the scene it was queued in.
  struct QueuedTask {
    Tasks::Task<> task;
    int sceneId = 0;
  };
  Tasks::Task<> StartUp();
  Tasks::Task<> Switch(ESceneType type);
  static void DropTasksOfUnloadedScenes(std::deque<QueuedTask>& queue, int& count);
  static bool DequeueFinished(std::deque<QueuedTask>& queue, int& count);

  bool switchRunning_ = false;

  static inline std::deque<QueuedTask> ListTaskBeforCloseLoading;
  static inline std::deque<QueuedTask> ListTaskLoadingObject;
};
