/*
 * Exercises a pool that hands out copies of one component, oldest return first. Spawn takes the
 * front of queue_Remain or makes a new copy when it is empty, and DesSpawn moves a copy from
 * stack_Spawned back to the queue. Init must come first, since it supplies the source.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/framework/ScriptObjectPool.h"
#include "platform/engine/World.h"

namespace {

class Effect : public Engine::Component {};

class ScriptObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tmpl = std::make_shared<Engine::Template>("effect", [](Engine::GameObject& o) { o.AddComponent<Effect>(); });
    source = world.Instantiate(tmpl).GetComponent<Effect>();
    pool = &world.CreateObject("pool").AddComponent<ScriptObjectPool<Effect>>();
    // With these arguments the pool starts without spare copies, so the first Spawn has to make
    // one.
    pool->Init(source, 1, 0);
  }
  Engine::World world;
  std::shared_ptr<Engine::Template> tmpl;
  Effect* source = nullptr;
  ScriptObjectPool<Effect>* pool = nullptr;
};

TEST_F(ScriptObjectPoolTest, ReusesTheFirstReturnedCopyAndNeverHandsOneOutTwice) {
  Effect* a = pool->Spawn(Engine::Vector3{1, 0, 0});
  Effect* b = pool->Spawn(Engine::Vector3{2, 0, 0});
  EXPECT_NE(a, b);
  EXPECT_EQ(&a->GetTransform().Parent()->Object(), &pool->Object());
  pool->DesSpawn(a, true);
  pool->DesSpawn(b, true);
  pool->DesSpawn(a, true);  // a second return is ignored
  // Were the repeated return accepted, the queue would hold a, b, a, and the third Spawn below
  // would hand out a while c still uses it.
  EXPECT_EQ(pool->queue_Remain.size(), 2u);
  Effect* c = pool->Spawn(Engine::Vector3{});
  Effect* d = pool->Spawn(Engine::Vector3{});
  Effect* e = pool->Spawn(Engine::Vector3{});
  EXPECT_EQ(c, a);
  EXPECT_EQ(d, b);
  EXPECT_NE(e, a);
  EXPECT_NE(e, b);
}

TEST_F(ScriptObjectPoolTest, ReturnWithoutDeactivatingThenSpawnMovesAndActivates) {
  Effect* a = pool->Spawn(Engine::Vector3{});
  // A copy returned this way is free yet still active, so being active does not prove that a copy
  // is in use.
  pool->DesSpawn(a, false);
  EXPECT_TRUE(a->Object().ActiveSelf());
  Effect* again = pool->Spawn(Engine::Vector3{5, 0, 5});
  EXPECT_EQ(again, a);
  EXPECT_EQ(a->GetTransform().Position(), (Engine::Vector3{5, 0, 5}));
  EXPECT_TRUE(a->Object().ActiveSelf());
}

TEST_F(ScriptObjectPoolTest, IndexedReturnAndReturnAll) {
  pool->DesSpawnAll();  // nothing spawned: nothing changes
  EXPECT_TRUE(pool->queue_Remain.empty());
  Effect* a = pool->Spawn(false);
  Effect* b = pool->Spawn(true);
  EXPECT_FALSE(a->Object().ActiveSelf());
  // Two copies are out, so index 5 is past the end. It throws even though b itself could be
  // returned.
  EXPECT_THROW(pool->DesSpawn(b, 5, true), std::out_of_range);
  pool->DesSpawn(b, 0, true);  // index 0 holds a, not b: ignored
  EXPECT_EQ(pool->stack_Spawned.size(), 2u);
  pool->DesSpawn(b, 1, true);
  EXPECT_EQ(pool->stack_Spawned, (std::vector<Effect*>{a}));
  pool->DesSpawnAll();
  EXPECT_TRUE(pool->stack_Spawned.empty());
  EXPECT_EQ(pool->queue_Remain.size(), 2u);
  // A null return must pass quietly.
  pool->DesSpawn(nullptr, true);
}

}  // namespace
