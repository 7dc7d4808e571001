/*
 * Checks that the pool hands a despawned copy out again instead of building another, and that its
 * free and spawned counts follow each call. Marker counts creations, so reuse shows as a count
 * that stays at one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/World.h"
#include "platform/pool/ObjectPool.h"

namespace {

class Marker : public Engine::Component {
 public:
  static inline int created = 0;

 protected:
  void OnCreate() override { ++created; }
};

TEST(ObjectPoolTest, SpawnDespawnReuseAndPreload) {
  Engine::World world;
  // The counter is static and outlives any world, so it starts from zero here.
  Marker::created = 0;
  auto tmpl = std::make_shared<Engine::Template>("unit", [](Engine::GameObject& o) { o.AddComponent<Marker>(); });
  auto& pool = world.CreateObject("pool").AddComponent<Pool::ObjectPool>();
  Engine::GameObject& parent = world.CreateObject("parent");
  Engine::GameObject& a = pool.Spawn(tmpl, {1, 2, 3}, {}, &parent.GetTransform());
  EXPECT_EQ(a.GetTransform().Position(), (Engine::Vector3{1, 2, 3}));
  EXPECT_EQ(a.GetTransform().Parent(), &parent.GetTransform());
  EXPECT_TRUE(pool.IsSpawned(a));
  EXPECT_TRUE(pool.Despawn(a));
  EXPECT_FALSE(pool.Despawn(a)) << "a second despawn does nothing";
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_EQ(pool.FreeCount(tmpl), 1);
  EXPECT_EQ(&pool.Spawn(tmpl), &a);
  EXPECT_EQ(Marker::created, 1);
  pool.Preload(tmpl, 3);
  EXPECT_EQ(pool.FreeCount(tmpl), 3);
  // Takes one of the three free copies, which leaves two free and two out; DespawnAll brings both
  // back, hence 4.
  pool.Spawn(tmpl);
  pool.DespawnAll();
  EXPECT_EQ(pool.SpawnedCount(), 0);
  EXPECT_EQ(pool.FreeCount(tmpl), 4);
  Engine::GameObject& stranger = world.CreateObject("stranger");
  EXPECT_FALSE(pool.IsSpawned(stranger));
  EXPECT_FALSE(pool.Despawn(stranger));
}

TEST(ObjectPoolTest, CopyDestroyedWhileFreeIsNotHandedOut) {
  Engine::World world;
  auto tmpl = std::make_shared<Engine::Template>("unit", [](Engine::GameObject&) {});
  auto& pool = world.CreateObject("pool").AddComponent<Pool::ObjectPool>();
  Engine::GameObject& a = pool.Spawn(tmpl);
  pool.Despawn(a);
  world.Destroy(a);
  world.FinishFrame();
  // The only free copy was destroyed in a frame that has finished, so the pool has to supply
  // another, active object.
  Engine::GameObject& b = pool.Spawn(tmpl);
  EXPECT_TRUE(b.ActiveSelf());
  EXPECT_EQ(pool.SpawnedCount(), 1);
}

}  // namespace
