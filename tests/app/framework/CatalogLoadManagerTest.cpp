/*
 * Exercises the shared asset cache on the headless loop. LoadsStarted() only counts loads, so each
 * test compares it with a value taken earlier to tell a cached answer from a new load.
 * Asynchronous requests advance as frames run, which is why tests wait with FramesUntil before
 * they read a result.
 */
#include "FrameworkFixture.h"
#include "app/framework/ResourceManagement/ResourcePreload.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Sprite.h"

namespace {

// Empty on purpose: a lookup only has to find it or miss it.
class Marker : public Engine::Component {};

class CatalogTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Engine::Assets::RegisterTemplate("test/plain", [](Engine::GameObject&) {});
    Engine::Assets::RegisterTemplate("test/marked", [](Engine::GameObject& o) { o.AddComponent<Marker>(); });
  }
  void TearDown() override {
    // Unloading needs frames to finish, so it has to be done before the base class destroys the
    // game. It also keeps one test's cached assets out of the next.
    Tasks::Task<> t = CatalogLoadManager::UnloadAsyncAllCatalog();
    FramesUntil([&] { return t.IsDone(); });
    FrameworkTest::TearDown();
  }
};

TEST_F(CatalogTest, TwoRequestsInOneFrameShareOneLoad) {
  const int before = Engine::Assets::LoadsStarted();
  // No frame runs between the two requests, so the second cannot count on the first having been
  // completed by the loop.
  auto a = CatalogLoadManager::GetAssetAsync<Engine::Sprite>("art/ui/panel.png");
  auto b = CatalogLoadManager::GetAssetAsync<Engine::Sprite>("art/ui/panel.png");
  FramesUntil([&] { return a.IsDone() && b.IsDone(); });
  EXPECT_EQ(Engine::Assets::LoadsStarted() - before, 1);
  ASSERT_NE(a.Result(), nullptr);
  EXPECT_EQ(a.Result(), b.Result());
  EXPECT_EQ(CatalogLoadManager::GetAssetSync<Engine::Sprite>("art/ui/panel.png"), a.Result());
  EXPECT_EQ(Engine::Assets::LoadsStarted() - before, 1) << "a cached asset answers at once";
}

// The same address is asked for as a sprite, as a clip and as a sprite again; the last call shows
// that the mismatch did not spoil the cached entry.
TEST_F(CatalogTest, AnotherTypeAnswersNoneAndKeepsTheCachedHandle) {
  ASSERT_NE(CatalogLoadManager::GetAssetSync<Engine::Sprite>("art/ui/white.png"), nullptr);
  EXPECT_EQ(CatalogLoadManager::GetAssetSync<Engine::AudioClip>("art/ui/white.png"), nullptr);
  EXPECT_NE(CatalogLoadManager::GetAssetSync<Engine::Sprite>("art/ui/white.png"), nullptr);
}

// A template without the component still finishes its task, with a null result.
TEST_F(CatalogTest, SceneComponentOfATemplateOrNone) {
  auto none = CatalogLoadManager::GetSceneComponentAsync<Marker>("test/plain");
  auto some = CatalogLoadManager::GetSceneComponentAsync<Marker>("test/marked");
  FramesUntil([&] { return none.IsDone() && some.IsDone(); });
  EXPECT_EQ(none.Result(), nullptr);
  ASSERT_NE(some.Result(), nullptr);
  EXPECT_FALSE(some.Result()->Object().ActiveInHierarchy()) << "the template's own copy runs no hooks";
  // The component found belongs to the template's inactive object; a usable one comes from
  // instantiating that object, which carries its own Marker.
  Engine::GameObject& copy = game->GetWorld().Instantiate(some.Result()->Object());
  EXPECT_NE(copy.GetComponent<Marker>(), nullptr);
}

TEST_F(CatalogTest, ReleasedCacheLoadsAgainAndUnknownAddressesFault) {
  // Loaded before the count is taken, so the single load counted further down is the one after the
  // unload.
  CatalogLoadManager::GetAssetSync<Engine::Sprite>("art/ui/white.png");
  const int before = Engine::Assets::LoadsStarted();
  Tasks::Task<> unload = CatalogLoadManager::UnloadAsyncAllCatalog();
  FramesUntil([&] { return unload.IsDone(); });
  EXPECT_EQ(CatalogLoadManager::LoadedCount(), 0u);
  CatalogLoadManager::GetAssetSync<Engine::Sprite>("art/ui/white.png");
  EXPECT_EQ(Engine::Assets::LoadsStarted() - before, 1);
  // The two forms report an unknown address differently: the asynchronous one ends as a faulted
  // task, the synchronous one throws.
  auto missing = CatalogLoadManager::GetAssetAsync<Engine::Sprite>("art/none.png");
  FramesUntil([&] { return missing.IsDone(); });
  EXPECT_EQ(missing.Status(), Tasks::TaskStatus::Faulted);
  missing.Error();
  EXPECT_THROW(CatalogLoadManager::GetAssetSync<Engine::Sprite>("art/none.png"), std::runtime_error);
}

TEST_F(CatalogTest, PreloadQueuesItsTaskAndSkipsRowsOfNoKind) {
  const int before = Engine::Assets::LoadsStarted();
  Engine::GameObject& o = game->GetWorld().CreateObject("preload");
  // The object stays inactive while Configs is filled; activating it afterwards is what queues the
  // preload task.
  o.SetActive(false);
  auto& preload = o.AddComponent<ResourcePreload>();
  preload.Configs = {{{"art/ui/icon_gem.png"}, TypeAddress::None},
                     {{"art/ui/icon_coin.png", "art/ui/circle.png"}, TypeAddress::Sprite},
                     {{"audio/ui/click.wav"}, TypeAddress::AudioClip}};
  o.SetActive(true);
  EXPECT_EQ(LoadingScene::QueuedTasks(), 1u);
  FramesUntil([&] { return Logged("PreloadTask Done"); });
  // Four addresses are listed, but the row of type None is skipped: two sprites and one clip make
  // three loads.
  EXPECT_EQ(Engine::Assets::LoadsStarted() - before, 3);
  EXPECT_EQ(CatalogLoadManager::LoadedCount(), 3u);
}

}  // namespace
