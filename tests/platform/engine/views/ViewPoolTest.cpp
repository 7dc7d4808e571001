/*
 * Returns one view to its pool twice and checks that the second return adds no free entry, so two
 * later spawns get different objects.
 */
#include "platform/engine/views/ViewPool.h"

#include <gtest/gtest.h>

#include "platform/engine/Assets.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

TEST(ViewPool, AViewReturnedTwiceIsHandedOutOnce) {
  World world;
  Assets::RegisterTemplate("views/test/plain", [](GameObject& root) { root.AddComponent<BoundView>(); });
  LoadHandle handle = Assets::LoadAsync("views/test/plain");
  Assets::WaitForCompletion(handle);
  ViewPool pool(handle.ResultAs<const Template>(), nullptr);
  BoundView& first = pool.Spawn();
  pool.Despawn(first);
  pool.Despawn(first);
  EXPECT_EQ(pool.FreeCount(), 1);
  BoundView& a = pool.Spawn();
  // The only free copy is already out, so this needs another one.
  BoundView& b = pool.Spawn();
  EXPECT_EQ(&a, &first) << "the free copy is reused";
  EXPECT_NE(&a, &b);
}

}  // namespace
