#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/views/EntityViews.h"
#include "platform/sim/Transform3D.h"

using namespace Engine;

namespace {

// A view that counts what it is told and stays a while when removed.
class Marker : public BoundView {
 public:
  int instantiated = 0, updates = 0, despawned = 0;
  void OnInstantiated(Sim::Frame&) override { ++instantiated; }
  void OnUpdateFromFrame(Sim::Frame&) override { ++updates; }
  void OnDespawn() override { ++despawned; }
};

struct Battle {
  World world;
  EntityViews& views = world.CreateObject("views").AddComponent<EntityViews>();
  Sim::Frame frame{[] {
    auto context = std::make_shared<Sim::FrameContext>();
    context->Assets = std::make_shared<Sim::AssetDatabase>();
    context->EntityCapacity = 64;
    return context;
  }()};
  Battle() {
    Assets::RegisterTemplate("views/test/marker",
                             [](GameObject& root) { root.AddComponent<Marker>().delayToDespawn = 0.5f; });
    views.addressOf = [](Sim::AssetId) { return std::string("views/test/marker"); };
  }
  Sim::EntityHandle Spawn(int x) {
    Sim::EntityHandle e = frame.Create();
    frame.Add(e, Sim::View{{7}});
    frame.Add(e, Sim::Transform3D::At(Sim::FixedVector3::FromInt(x, 0, 2)));
    return e;
  }
  // One rendered frame of `seconds`; `tick` says whether the simulation ticked in it.
  void Show(float seconds, bool tick) {
    Time::BeginFrame(seconds);
    if (tick) ++frame.Number;
    views.Sync(frame);
  }
  Marker* MarkerOf(Sim::EntityHandle e) { return static_cast<Marker*>(views.ViewOf(e)); }
};

TEST(EntityViews, AViewFollowsItsEntitySmoothlyBetweenTicks) {
  Time::Reset();
  Battle b;
  Sim::EntityHandle e = b.Spawn(1);
  b.Show(1.0f / 120, true);
  Marker* view = b.MarkerOf(e);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetTransform().Position(), Vector3(1, 0, 2)) << "a new view starts where its entity is";
  b.frame.Get<Sim::Transform3D>(e)->Position = Sim::FixedVector3::FromInt(3, 0, 2);
  b.Show(1.0f / 120, true);  // twice as many frames as ticks
  EXPECT_NEAR(view->GetTransform().Position().x, 2, 1e-4f);
  b.Show(1.0f / 120, false);
  EXPECT_NEAR(view->GetTransform().Position().x, 3, 1e-4f);
  b.frame.Get<Sim::Transform3D>(e)->Position = Sim::FixedVector3::FromInt(5, 0, 2);
  b.Show(1.0f / 60, true);  // as many frames as ticks: at the latest tick at once
  EXPECT_NEAR(view->GetTransform().Position().x, 5, 1e-4f);
  EXPECT_EQ(view->instantiated, 1);
  EXPECT_EQ(view->updates, 3);
}

TEST(EntityViews, ARemovedViewStaysForItsDelayThenServesTheNextEntityOfItsTemplate) {
  Time::Reset();
  Battle b;
  Sim::EntityHandle first = b.Spawn(1);
  b.Show(1.0f / 60, true);
  Marker* view = b.MarkerOf(first);
  ASSERT_NE(view, nullptr);
  b.frame.Destroy(first);
  b.Show(1.0f / 60, true);
  EXPECT_EQ(view->despawned, 1);
  EXPECT_EQ(b.views.ViewOf(first), nullptr);
  EXPECT_TRUE(view->Object().ActiveSelf()) << "still showing its end";

  Sim::EntityHandle during = b.Spawn(2);  // arrives while the first view is still dying
  b.Show(1.0f / 60, true);
  ASSERT_NE(b.MarkerOf(during), nullptr);
  EXPECT_NE(b.MarkerOf(during), view);

  for (int i = 0; i < 30; ++i) b.Show(1.0f / 60, true);
  EXPECT_FALSE(view->Object().ActiveSelf()) << "gone after half a second";
  EXPECT_EQ(b.views.PoolOf("views/test/marker")->FreeCount(), 1);

  Sim::EntityHandle next = b.Spawn(4);
  b.Show(1.0f / 60, true);
  EXPECT_EQ(b.MarkerOf(next), view) << "the free copy is reused";
  EXPECT_TRUE(view->Object().ActiveSelf());
  EXPECT_EQ(view->instantiated, 2);
  EXPECT_EQ(view->GetTransform().Position(), Vector3(4, 0, 2));
  EXPECT_EQ(view->Entity(), next);
}

}  // namespace

namespace {

// Entities come and go every frame, some in the slot another has just left: every live entity
// has a view of its own, active and bound to it, and no view is at once live and back in its pool.
TEST(EntityViews, ChurnNeverHandsOneViewToTwoEntities) {
  Time::Reset();
  Battle b;
  std::vector<Sim::EntityHandle> alive;
  unsigned seed = 7;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) % 100; };
  for (int frame = 0; frame < 240; ++frame) {
    if (!alive.empty() && next() < 45) {
      const std::size_t gone = next() % alive.size();
      b.frame.Destroy(alive[gone]);
      alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(gone));
    }
    if (next() < 50) alive.push_back(b.Spawn(static_cast<int>(next() % 9)));
    b.Show(1.0f / 60, true);
    std::set<const Marker*> shown;
    for (Sim::EntityHandle e : alive) {
      const Marker* view = b.MarkerOf(e);
      ASSERT_NE(view, nullptr) << "frame " << frame;
      EXPECT_TRUE(shown.insert(view).second) << "frame " << frame << ": one view for two entities";
      EXPECT_EQ(view->Entity(), e);
      EXPECT_TRUE(view->Object().ActiveSelf());
      EXPECT_EQ(view->DespawnTimeLeft(), 0) << "a live view is counting down its despawn";
    }
  }
  EXPECT_GT(b.views.PoolOf("views/test/marker")->FreeCount() + b.views.PoolOf("views/test/marker")->WaitingCount(), 0)
      << "views were returned and reused";
}

}  // namespace
