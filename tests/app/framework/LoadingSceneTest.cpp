/*
 * Drives LoadingScene through scene switches and checks when its screen goes away. A test puts
 * tasks in SceneTasks::pending and calls LoadSence; the new scene's QueuesTasks component moves
 * them to the loading queue, which holds the screen until it is empty. Nothing advances unless
 * frames are run, and Hidden() marks the end of a switch.
 */
#include <memory>

#include "FrameworkFixture.h"
#include "app/framework/LoadingView.h"
#include "platform/engine/Assets.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

namespace {

// Queues the tasks it is given when its scene is created.
struct SceneTasks {
  // Static because the component is built inside a registered scene, where the test cannot reach
  // it. It must be filled before LoadSence is called.
  static inline std::vector<Tasks::Task<>> pending;
};

class QueuesTasks : public Engine::Component {
 protected:
  void OnCreate() override {
    for (auto& t : SceneTasks::pending) LoadingScene::AddTask(t);
    // Emptied once queued, so the next scene created in the same test does not queue these tasks
    // again.
    SceneTasks::pending.clear();
  }
};

Tasks::Task<> Faults() {
  // Waits a frame before throwing, so the failure reaches the queue from a task that was already
  // running.
  co_await Tasks::NextFrame();
  throw std::runtime_error("set-up broke");
}

class LoadingSceneTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    RegisterLoadingView();
    for (const char* address : {"test/Menu", "test/Game"}) {
      Engine::Assets::RegisterScene(address,
                                    [](Engine::World& w) { w.CreateObject("SceneRoot").AddComponent<QueuesTasks>(); });
    }
    Engine::GameObject& o = game->GetWorld().CreateObject("LoadingScene");
    // Inactive until its addresses are set, so that it does not start without a loading view or
    // scenes.
    o.SetActive(false);
    scene = &o.AddComponent<LoadingScene>();
    scene->loadingObjectRef = kLoadingViewAddress;
    scene->arr_SceneRef = {{ESceneType::SCENE_MENU, "test/Menu"}, {ESceneType::SCENE_GAME, "test/Game"}};
    o.SetActive(true);
    FramesUntil([this] { return scene->LoadingObject.Exists() && scene->LoadingObject->DoneFadeIn; });
    // The first view hides again before any switch.
    scene->LoadingObject->OnHideLoading();
    FramesUntil([this] { return !scene->LoadingObject->Fading; });
  }
  void TearDown() override {
    SceneTasks::pending.clear();
    FrameworkTest::TearDown();
  }
  // Fading is false both when the view is fully up and when it is gone; DoneFadeIn tells the two
  // apart.
  bool Hidden() const {
    return !scene->IsLoading && !scene->LoadingObject->Fading && !scene->LoadingObject->DoneFadeIn;
  }
  LoadingScene* scene = nullptr;
};

TEST_F(LoadingSceneTest, SwitchWaitsForQueuedTasksAndCountsAFaultedOneAsFinished) {
  Tasks::TaskSource<> setUp;
  // One task fails by itself and the other stays open until setUp.SetResult(), so the queue goes
  // from two to one and then waits.
  SceneTasks::pending = {Faults(), setUp.GetTask()};
  bool hid = false;
  scene->LoadSence(ESceneType::SCENE_MENU);
  scene->OnHideBg([&] { hid = true; });
  FramesUntil([this] { return scene->LoadingObject->DoneProcess; });
  // Extra frames after loading is done give the screen a chance to hide too early.
  Frames(30);
  EXPECT_TRUE(scene->IsLoading) << "the pending set-up task holds the screen";
  EXPECT_EQ(LoadingScene::_countList, 1) << "the faulted task left the queue";
  EXPECT_TRUE(Logged("set-up broke"));
  setUp.SetResult();
  FramesUntil([this] { return Hidden(); });
  EXPECT_TRUE(hid);
  EXPECT_EQ(LoadingScene::_countList, 0);
  EXPECT_EQ(scene->CurentScene, ESceneType::SCENE_MENU);
  EXPECT_NE(game->GetWorld().Find("SceneRoot"), nullptr);
}

TEST_F(LoadingSceneTest, FinishedTasksLeaveOnePerFrameBehindAPendingHead) {
  Tasks::TaskSource<> head;
  Tasks::TaskSource<> second, third;
  second.SetResult();
  third.SetResult();
  SceneTasks::pending = {head.GetTask(), second.GetTask(), third.GetTask()};
  scene->LoadSence(ESceneType::SCENE_MENU);
  FramesUntil([this] { return scene->LoadingObject->DoneProcess; });
  Frames(5);
  // Two of the three are already finished, but none is removed while the first in line is pending.
  EXPECT_EQ(LoadingScene::_countList, 3);
  head.SetResult();
  // With the head finished, each frame removes a single task: 3, 2, 1, 0.
  Frames(1);
  EXPECT_EQ(LoadingScene::_countList, 2);
  Frames(1);
  EXPECT_EQ(LoadingScene::_countList, 1);
  Frames(1);
  EXPECT_EQ(LoadingScene::_countList, 0);
}

TEST_F(LoadingSceneTest, PendingTaskOfAnUnloadedSceneDoesNotBlockTheNextSwitch) {
  scene->LoadSence(ESceneType::SCENE_MENU);
  FramesUntil([this] { return Hidden(); });
  // The menu queues a task after its screen has gone, then the player leaves.
  Tasks::TaskSource<> never;
  // This task never completes, so the next switch can only end if the old scene's queue is
  // dropped.
  LoadingScene::AddTask(never.GetTask());
  scene->LoadSence(ESceneType::SCENE_GAME);
  FramesUntil([this] { return Hidden(); });
  EXPECT_EQ(scene->CurentScene, ESceneType::SCENE_GAME);
  EXPECT_EQ(LoadingScene::_countList, 0);
}

TEST_F(LoadingSceneTest, HideCallbackOfADeadOwnerIsDropped) {
  Engine::GameObject& owner = game->GetWorld().CreateObject("Owner");
  // Any component would do as the owner; pending is empty here, so creating this one queues
  // nothing.
  auto& component = owner.AddComponent<QueuesTasks>();
  int calls = 0;
  scene->LoadSence(ESceneType::SCENE_MENU);
  // The life token ties the callback to its owner, which the switch destroys before the screen
  // hides.
  scene->OnHideBg([&] { ++calls; }, component.LifeToken());  // the old scene's object
  FramesUntil([this] { return Hidden(); });
  EXPECT_EQ(calls, 0) << "the owner went with the old scene";
}

TEST_F(LoadingSceneTest, SameTypeKeepsTheCacheAndAnotherTypeReleasesIt) {
  scene->LoadSence(ESceneType::SCENE_MENU);
  FramesUntil([this] { return Hidden(); });
  auto cached = CatalogLoadManager::GetAssetSync<Engine::Sprite>("art/ui/panel.png");
  ASSERT_NE(cached, nullptr);
  const std::size_t before = CatalogLoadManager::LoadedCount();
  // With an empty cache the comparison after the replay would prove nothing.
  ASSERT_GT(before, 0u);
  scene->LoadSence(ESceneType::SCENE_MENU);
  FramesUntil([this] { return Hidden(); });
  EXPECT_EQ(CatalogLoadManager::LoadedCount(), before) << "a replay of the same scene type keeps its assets";
  scene->LoadSence(ESceneType::SCENE_GAME);
  FramesUntil([this] { return Hidden(); });
  EXPECT_EQ(CatalogLoadManager::LoadedCount(), 0u);
  EXPECT_TRUE(Logged("UnloadAsyncAllCatalog Done"));
}

TEST_F(LoadingSceneTest, SecondSwitchWhileOneRunsWaitsForIt) {
  scene->LoadSence(ESceneType::SCENE_MENU);
  // Two frames leave the first switch still under way when the second is asked for.
  Frames(2);
  scene->LoadSence(ESceneType::SCENE_GAME);  // asked while the first one runs
  // Hidden() alone could already hold at the end of the first switch, so the scene type is checked
  // with it.
  FramesUntil([this] { return scene->CurentScene == ESceneType::SCENE_GAME && Hidden(); });
  EXPECT_TRUE(errors.empty()) << errors.front();
  // Going from the menu to the game changes the scene type, so the release of the cache shows that
  // the second switch ran its unloading too.
  EXPECT_TRUE(Logged("UnloadAsyncAllCatalog Done"));
}

}  // namespace
