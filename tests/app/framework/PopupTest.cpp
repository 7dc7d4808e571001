/*
 * Drives the menu's and the battle's popup managers through frames of the headless game with small
 * templates registered under test paths. A PUType is looked up in the rows of Table, which give a
 * template path and an order, and the copy comes from one of the pools made by BuildLayers.
 * Closing sends the copy back to its pool, so a later open may return the same pointer, and
 * several tests rely on that. Input is queued first and takes effect in the next frame that runs.
 */
#include "FrameworkFixture.h"
#include "PopupLayers.h"
#include "app/framework/Popup/PopupIngameManager.h"
#include "app/framework/Popup/PopupManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Input.h"
#include "platform/engine/headless/OnScreen.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {

using Engine::GameObject;

// Counts the manager's calls, so a test can tell one update per frame from none or two.
class CountingPopup : public PopupBase {
 public:
  int updates = 0;
  void DoUpdate() override { ++updates; }
};

// Adds nothing to ScalePopup. It is a class of its own so that a typed lookup such as GetPUTop can
// tell it from CountingPopup.
class AnimatedPopup : public ScalePopup {};

// Template body for a popup of class P. The canvas group has to be wired here, since dimming and
// the open animation work through parentCanvasGroup.
template <class P>
void BuildPopup(GameObject& root) {
  auto& rt = root.AddComponent<Engine::RectTransform>();
  rt.sizeDelta = {400, 300};
  auto& group = root.AddComponent<Engine::CanvasGroup>();
  root.AddComponent<P>().parentCanvasGroup = &group;
}

// The last number of a row becomes the popup's order, so SHOP opens with order 3. MAINMENU and
// SHOP share one template on purpose: a copy freed by either kind can serve the other. OUT_OF_GEM
// has no row, which one test depends on.
PUConfigs Table() {
  PUConfigs c;
  c.configs = {{PUType::MAINMENU, "test/popups/Counting", 1},
               {PUType::CONFIRM, "test/popups/Animated", 2},
               {PUType::SHOP, "test/popups/Counting", 3},
               {PUType::UPGRADE, "test/popups/Dimming", 4}};
  return c;
}

class PopupTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Engine::Assets::RegisterTemplate("test/popups/Counting", BuildPopup<CountingPopup>);
    Engine::Assets::RegisterTemplate("test/popups/Animated", BuildPopup<AnimatedPopup>);
    // The flag is set while the copy is built, so a popup from this template dims the one beneath
    // it as soon as it opens.
    Engine::Assets::RegisterTemplate("test/popups/Dimming", [](GameObject& root) {
      BuildPopup<CountingPopup>(root);
      root.GetComponent<CountingPopup>()->IsDownAlphaPreviousPopup = true;
    });
    layers = BuildLayers(game->GetWorld());
    GameObject& m = game->GetWorld().CreateObject("PopupManager");
    manager = &m.AddComponent<PopupManager>();
    manager->MiddlePool = layers.middle;
    manager->PuPool = layers.pu;
    manager->BlockCanvas = layers.block;
    manager->BlackPanel = layers.black;
    manager->puConfigs = Table();
  }

  // Runs frames until the task has ended, so callers can treat opening as a plain call. Null
  // covers both a failed task and one that succeeded without a popup, as happens for a kind that
  // has no row or cannot be shown.
  template <class T>
  T* Open(PUType type, ParentType layer = ParentType::MIDDLE, std::function<void()> onClose = nullptr) {
    Tasks::Task<T*> t = manager->ShowPopup<T>(type, layer, std::move(onClose));
    FramesUntil([&] { return t.IsDone(); });
    return t.Succeeded() ? t.Result() : nullptr;
  }

  PopupLayers layers{};
  PopupManager* manager = nullptr;
};

TEST_F(PopupTest, OpensStacksAndUpdatesEachOpenPopupOncePerFrame) {
  auto* a = Open<CountingPopup>(PUType::MAINMENU);
  auto* b = Open<CountingPopup>(PUType::SHOP, ParentType::PU);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(manager->GetPUTop<CountingPopup>(), b);
  EXPECT_EQ(manager->GetPUTop<AnimatedPopup>(), nullptr) << "the top is of another class";
  EXPECT_TRUE(a->isNowActive && b->isNowActive);
  EXPECT_EQ(b->order, 3);
  EXPECT_EQ(&b->Object().GetTransform().Parent()->Object(), &layers.pu->Object());
  // Frames run while b was opening may already have updated a, so both counters restart before the
  // single manual update.
  a->updates = b->updates = 0;
  manager->DoUpdate();
  EXPECT_EQ(a->updates, 1);
  EXPECT_EQ(b->updates, 1);
  EXPECT_EQ(Open<CountingPopup>(PUType::OUT_OF_GEM), nullptr) << "a kind without a row";
  // The blocker must be off again after every open has ended, the unsuccessful one included.
  EXPECT_FALSE(layers.block->ActiveSelf());
}

TEST_F(PopupTest, ClosingRemovesThatPopupOnceWhicheverItsPlace) {
  int closedA = 0;
  auto* a = Open<CountingPopup>(PUType::MAINMENU, ParentType::MIDDLE, [&] { ++closedA; });
  auto* b = Open<CountingPopup>(PUType::SHOP);
  auto reported = [] {
    std::vector<std::string> names;
    for (const auto& p : Engine::OnScreen::Popups()) names.push_back(p.name);
    return names;
  };
  EXPECT_EQ(reported(), (std::vector<std::string>{"SHOP", "MAINMENU"})) << "the engine hears of them, top first";
  a->ClosePopup();  // not the top one
  EXPECT_EQ(reported(), std::vector<std::string>{"SHOP"});
  EXPECT_EQ(manager->GetPUTop<CountingPopup>(), b) << "the top popup stays";
  EXPECT_EQ(manager->activePUs.size(), 1u);
  // By now a has left the list. Another close must neither run its callback again nor take b out
  // in its place.
  a->ClosePopup();  // a second close
  EXPECT_EQ(closedA, 1);
  EXPECT_EQ(manager->activePUs.size(), 1u);
  // Free copies are counted per template. Only a has come back, as b still uses its copy, so the
  // count is 1.
  EXPECT_EQ(layers.middle->FreeCount(CatalogLoadManager::GetAssetSync<Engine::Template>("test/popups/Counting")), 1);
  // Reopening reuses the freed copy and never hands out the open one.
  auto* again = Open<CountingPopup>(PUType::MAINMENU);
  EXPECT_EQ(again, a);
  // The only free copy went to again, so the pool has to build a new one here.
  auto* third = Open<CountingPopup>(PUType::MAINMENU);
  EXPECT_NE(third, a);
  EXPECT_NE(third, b);
}

TEST_F(PopupTest, BackActionClosesOnlyABackClosableTop) {
  EXPECT_FALSE(manager->CloseTopPU());
  auto* a = Open<CountingPopup>(PUType::MAINMENU);
  auto* b = Open<CountingPopup>(PUType::SHOP);
  b->isBackClose = false;
  // A top popup that refuses the back action ends the search. The closable popup below it is not
  // closed in its place.
  EXPECT_FALSE(manager->CloseTopPU());
  EXPECT_TRUE(a->IsOpen() && b->IsOpen());
  b->isBackClose = true;
  EXPECT_TRUE(manager->CloseTopPU());
  EXPECT_FALSE(b->IsOpen());
  EXPECT_EQ(manager->GetPUTop<CountingPopup>(), a);
}

TEST_F(PopupTest, EscapeClosesTheTopBackClosablePopupOfEitherScene) {
  auto* a = Open<CountingPopup>(PUType::MAINMENU);
  auto* b = Open<CountingPopup>(PUType::SHOP);
  b->isBackClose = false;
  Engine::Input::QueueKey("Escape");
  game->RunFrames(1);
  EXPECT_TRUE(b->IsOpen()) << "not back-closable";
  b->isBackClose = true;
  Engine::Input::QueueKey("Escape");
  game->RunFrames(1);
  EXPECT_FALSE(b->IsOpen());
  EXPECT_TRUE(a->IsOpen()) << "one popup a press";
  // Once the manager is gone, Esc reaches it no more.
  game->GetWorld().Destroy(manager->Object());
  // Destruction completes with the frame, so one frame passes before the key is queued.
  game->RunFrames(1);
  Engine::Input::QueueKey("Escape");
  game->RunFrames(1);
  EXPECT_TRUE(a->IsOpen());
}

TEST_F(PopupTest, DimmedPopupBeneathShowsAgainWhenTheTopCloses) {
  auto* a = Open<CountingPopup>(PUType::MAINMENU);
  auto* b = Open<CountingPopup>(PUType::UPGRADE);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->PreviousPopup.Get(), a);
  // Opening b set the alpha of a to 0 and kept a reference to it. Closing b uses that reference to
  // restore 1, then clears it so that the pooled copy does not keep it.
  EXPECT_EQ(a->parentCanvasGroup->alpha, 0);
  b->ClosePopup();
  EXPECT_EQ(a->parentCanvasGroup->alpha, 1);
  EXPECT_FALSE(b->PreviousPopup.Exists());
}

TEST_F(PopupTest, ScalePopupOpensOnRealTimeAndAClosedOneStaysClosed) {
  Engine::Time::SetTimeScale(0);
  // The task ends once the popup is shown, before its animation does, so Open returns while
  // isNowActive is still false.
  auto* p = Open<AnimatedPopup>(PUType::CONFIRM);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->isNowActive) << "still animating";
  Frames(60);
  EXPECT_TRUE(p->isNowActive) << "the animation runs at time scale 0";
  EXPECT_FLOAT_EQ(p->parentCanvasGroup->alpha, 1);
  EXPECT_NEAR(p->GetTransform().localScale.x, 1, 1e-4);
  p->ClosePopup();
  auto* q = Open<AnimatedPopup>(PUType::CONFIRM);
  // The same copy comes back from the pool, so alpha, scale or an animation left over from its
  // first use would show up here.
  EXPECT_EQ(q, p);
  Frames(2);
  // The close has to stop the running animation. Otherwise the 60 frames below would bring alpha
  // back to 1 and mark a closed popup active.
  q->ClosePopup();  // closed while its open animation runs
  Frames(60);
  EXPECT_FALSE(q->isNowActive);
  EXPECT_EQ(q->parentCanvasGroup->alpha, 0);
  EXPECT_FALSE(q->Object().ActiveSelf());
}

class IngamePopupTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Engine::Assets::RegisterTemplate("test/popups/Counting", BuildPopup<CountingPopup>);
    Engine::Assets::RegisterTemplate("test/popups/Animated", BuildPopup<AnimatedPopup>);
    layers = BuildLayers(game->GetWorld());
    manager = &game->GetWorld().CreateObject("PopupIngameManager").AddComponent<PopupIngameManager>();
    manager->MiddlePool = layers.middle;
    manager->PuPool = layers.pu;
    manager->BlackPanel = layers.black;
    manager->puConfigs = Table();
  }
  PopupLayers layers{};
  PopupIngameManager* manager = nullptr;
};

TEST_F(IngamePopupTest, BlackPanelFollowsTheOpenPopupsAndAStrayOneIsFreed) {
  // Both shows are started before any frame runs, so their loads overlap. listShowded must still
  // give the kinds in the order of the calls.
  auto t1 = manager->ShowPopup<CountingPopup>(PUType::MAINMENU, ParentType::MIDDLE);
  auto t2 = manager->ShowPopup<AnimatedPopup>(PUType::CONFIRM, ParentType::MIDDLE);
  FramesUntil([&] { return t1.IsDone() && t2.IsDone(); });
  ASSERT_TRUE(t1.Succeeded() && t2.Succeeded());
  EXPECT_TRUE(layers.black->blocksRaycasts);
  t1.Result()->ClosePopup();
  EXPECT_TRUE(layers.black->blocksRaycasts) << "one popup is still open";
  t2.Result()->ClosePopup();
  EXPECT_FALSE(layers.black->blocksRaycasts);
  // The list records what was shown and keeps a kind after its popup has closed, unlike activePUs.
  EXPECT_EQ(manager->listShowded, (std::vector<PUType>{PUType::MAINMENU, PUType::CONFIRM}));
  layers.black->blocksRaycasts = true;  // left blocking by mistake
  // With no popup open, a panel that still blocks would swallow all input. The update turns the
  // blocking off and logs it, naming CONFIRM, the kind shown last.
  manager->DoUpdate();
  EXPECT_FALSE(layers.black->blocksRaycasts);
  EXPECT_TRUE(Logged("Sida"));
  EXPECT_TRUE(Logged("CONFIRM"));
}

TEST_F(IngamePopupTest, EscapeClosesTheTopPopup) {
  auto t = manager->ShowPopup<CountingPopup>(PUType::MAINMENU, ParentType::MIDDLE);
  FramesUntil([&] { return t.IsDone(); });
  ASSERT_TRUE(t.Succeeded());
  Engine::Input::QueueKey("Escape");
  game->RunFrames(1);
  EXPECT_FALSE(t.Result()->IsOpen());
  EXPECT_FALSE(layers.black->blocksRaycasts);
}

TEST_F(IngamePopupTest, MissingTemplateFaultsTheAnswer) {
  // This kind does have a row, but nothing is registered at its path. The lookup succeeds and the
  // load fails, so the task ends as Faulted.
  manager->puConfigs.configs.push_back({PUType::VICTORY, "test/popups/Missing", 0});
  auto t = manager->ShowPopup<CountingPopup>(PUType::VICTORY, ParentType::PU);
  FramesUntil([&] { return t.IsDone(); });
  EXPECT_EQ(t.Status(), Tasks::TaskStatus::Faulted);
  t.Error();
}

}  // namespace
