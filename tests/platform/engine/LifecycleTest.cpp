/*
 * Tests for the component lifecycle of a World and for transform composition. Recorder components
 * append tagged hook names to the shared g_log, and Frame drives the four frame phases by hand, so
 * a test can compare the exact order of hooks. Other cases look at references, object counts and
 * roots after objects are destroyed, scenes replaced or templates copied. The transform test needs
 * no log and checks world positions by arithmetic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

std::vector<std::string> g_log;

// Logs each hook as its tag plus a suffix. onUpdate runs after the ".update" entry is written, so
// whatever the callback triggers is logged behind it.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  std::function<void(Recorder&)> onUpdate;

 protected:
  void OnCreate() override { g_log.push_back(tag_ + ".create"); }
  void OnFirstFrame() override { g_log.push_back(tag_ + ".first"); }
  void OnUpdate() override {
    g_log.push_back(tag_ + ".update");
    if (onUpdate) onUpdate(*this);
  }
  void OnLateUpdate() override { g_log.push_back(tag_ + ".late"); }
  void OnDestroy() override { g_log.push_back(tag_ + ".destroy"); }

 private:
  std::string tag_;
};

// The order matters: first frames come before updates, all updates before any late update, and
// FinishFrame last because deferred destruction is carried out there.
void Frame(World& w) {
  w.RunFirstFrames();
  w.RunUpdates();
  w.RunLateUpdates();
  w.FinishFrame();
}

class LifecycleTest : public ::testing::Test {
 protected:
  // g_log outlives the fixture, so without this entries from one test would appear in the next
  // one's comparison.
  void SetUp() override { g_log.clear(); }
  World world;
};

TEST_F(LifecycleTest, CreationThenFirstFrameThenUpdatesBeforeAnyLateUpdate) {
  auto tmpl = std::make_shared<Template>("pair", [](GameObject& root) {
    root.AddComponent<Recorder>("a");
    root.AddComponent<Recorder>("b");
  });
  world.Instantiate(tmpl);
  // Both creation hooks ran when the template finished, before any first frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.create", "b.create"}));
  g_log.clear();
  Frame(world);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.first", "b.first", "a.update", "b.update", "a.late", "b.late"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndStaleRefsAnswerFalse) {
  GameObject& victim = world.CreateObject("victim");
  auto& v = victim.AddComponent<Recorder>("v");
  GameObject& killer = world.CreateObject("killer");
  auto& k = killer.AddComponent<Recorder>("k");
  Ref<Recorder> ref(&v);
  Ref<GameObject> objRef(&victim);
  // The lambda holds victim by reference. That is sound here because it runs in a single Frame
  // call, and the object is not removed until that frame ends.
  k.onUpdate = [&](Recorder&) { world.Destroy(victim); };
  Frame(world);  // first frame: k destroys v during its update
  EXPECT_FALSE(ref.Exists());
  EXPECT_FALSE(objRef.Exists());
  // v's update came before k's, v got no late update, and its destruction hook ran last.
  const std::vector<std::string> expected{"v.create", "k.create", "v.first", "k.first",
                                          "v.update", "k.update", "k.late",  "v.destroy"};
  EXPECT_EQ(g_log, expected);
  // Only killer is left; victim no longer counts once the frame has finished.
  EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedWhenActivated) {
  GameObject& parent = world.CreateObject("parent");
  parent.SetActive(false);
  // The child is active itself but sits under an inactive parent, which is enough to hold back its
  // creation hook and its frame hooks.
  GameObject& child = world.CreateObject("child", &parent.GetTransform());
  child.AddComponent<Recorder>("c");
  Frame(world);
  EXPECT_TRUE(g_log.empty());
  parent.SetActive(true);
  // The creation hook runs inside SetActive, with no frame in between; the first-frame hook still
  // waits for the next Frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.create"}));
  Frame(world);
  EXPECT_EQ(g_log.at(1), "c.first");
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
  GameObject& parent = world.CreateObject("parent");
  GameObject& child = world.CreateObject("child", &parent.GetTransform());
  child.AddComponent<Recorder>("c");
  Ref<GameObject> childRef(&child);
  world.Destroy(parent);
  // The reference answers false as soon as Destroy returns, although the destruction hook is only
  // logged by the Frame below.
  EXPECT_FALSE(childRef.Exists());
  Frame(world);
  EXPECT_EQ(g_log.back(), "c.destroy");
  EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, SceneReplacementKeepsObjectsMarkedToSurvive) {
  GameObject& keep = world.CreateObject("keep");
  world.KeepAcrossScenes(keep);
  world.CreateObject("scene-only");
  world.ReplaceScene();
  Frame(world);
  // A fatal assertion, so that the index on the next line is not reached with an empty list.
  ASSERT_EQ(world.RootObjects().size(), 1u);
  EXPECT_EQ(world.RootObjects()[0]->name, "keep");
}

TEST_F(LifecycleTest, CopyOfATemplatedObjectRebuildsIt) {
  auto tmpl = std::make_shared<Template>("one", [](GameObject& root) { root.AddComponent<Recorder>("x"); });
  GameObject& original = world.Instantiate(tmpl);
  GameObject& copy = world.Instantiate(original);
  EXPECT_NE(&original, &copy);
  EXPECT_NE(copy.GetComponent<Recorder>(), nullptr);
  GameObject& plain = world.CreateObject("plain");
  // A copy is made by running the template again. An object from CreateObject has no template to
  // run, so the call throws.
  EXPECT_THROW(world.Instantiate(plain), std::logic_error);
}

TEST(TransformTest, ParentsComposePositionScaleAndRotation) {
  World world;
  GameObject& parent = world.CreateObject("p");
  parent.GetTransform().localPosition = {10, 0, 0};
  parent.GetTransform().localScale = {2, 2, 2};
  parent.GetTransform().localRotation = Quaternion::AngleAxis(90, Vector3::Up());
  GameObject& child = world.CreateObject("c", &parent.GetTransform());
  child.GetTransform().localPosition = {0, 0, 1};
  const Vector3 p = child.GetTransform().Position();
  // The child's (0,0,1) is scaled by 2 to (0,0,2), turned 90 degrees about up to (2,0,0), then
  // moved by the parent's (10,0,0), giving (12,0,0).
  EXPECT_NEAR(p.x, 12, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  // SetPosition takes a world position, so it has to undo the parent's offset, turn and scale to
  // find the local one; reading Position back checks that round trip.
  child.GetTransform().SetPosition({0, 5, 0});
  const Vector3 back = child.GetTransform().Position();
  EXPECT_NEAR(back.x, 0, 1e-4);
  EXPECT_NEAR(back.y, 5, 1e-4);
  EXPECT_NEAR(back.z, 0, 1e-4);
}

}  // namespace
