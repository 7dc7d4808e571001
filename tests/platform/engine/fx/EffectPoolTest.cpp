/*
 * Tests for the reuse of pooled effects. Two effect kinds are defined, a short burst that ends by
 * itself and a looping emitter, and effects are advanced by hand rather than through world frames.
 * An effect that has run out, been cleared or lost its target returns to the free list of its
 * kind, and comparing addresses shows whether the next Play hands out the same object.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/engine/fx/EffectPool.h"

using namespace Engine;

namespace {

struct Pool {
  World world;
  EffectPool& pool = world.CreateObject("effects").AddComponent<EffectPool>();
  Pool() {
    EmitterSpec puff;  // no picture: drawn with the soft dot
    // The whole burst of 5 appears at once, and equal minimum and maximum lifetimes remove the
    // randomness, so the effect ends after 0.5 seconds.
    puff.burst = 5;
    puff.duration = 0;
    puff.lifetimeMin = puff.lifetimeMax = 0.5f;
    EffectPool::Define("test-puff", puff);
    EmitterSpec flame;
    flame.loop = true;
    flame.rate = 20;
    EffectPool::Define("test-flame", flame);
  }
  // Steps only the given effect, so others in the pool stay at the time they had reached.
  void Run(Effect& e, float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) e.Advance(0.05f);
  }
};

TEST(EffectPool, AFinishedEffectGoesBackAndIsReusedByTheNextOfItsKind) {
  Pool p;
  Effect& first = p.pool.Play("test-puff", {1, 0, 2});
  EXPECT_EQ(first.ParticleCount(), 5);
  EXPECT_TRUE(first.Object().ActiveSelf());
  Effect& other = p.pool.Play("test-puff", {3, 0, 2});
  EXPECT_NE(&first, &other) << "a playing effect is not handed out twice";
  // 0.6 seconds is past the 0.5 second lifetime, so the effect has no particles left and goes back
  // to the pool.
  p.Run(first, 0.6f);
  EXPECT_FALSE(first.Object().ActiveSelf());
  EXPECT_EQ(p.pool.FreeCount("test-puff"), 1);
  // The one still active is other, which has not been advanced.
  EXPECT_EQ(p.pool.ActiveCount(), 1);
  Effect& again = p.pool.Play("test-puff", {5, 0, 5});
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again.ParticleCount(), 5) << "replayed from nothing";
  EXPECT_EQ(again.GetTransform().Position(), Vector3(5, 0, 5));
  EXPECT_EQ(p.pool.FreeCount("test-puff"), 0);
}

TEST(EffectPool, ALoopingEffectRunsUntilClearedAndAClearedOneIsReused) {
  Pool p;
  Effect& flame = p.pool.Play("test-flame", {0, 0, 0});
  p.Run(flame, 5);
  EXPECT_TRUE(flame.IsAlive());
  EXPECT_GT(flame.ParticleCount(), 0);
  // Five seconds of emission must stay within the capacity worked out from the spec.
  EXPECT_LE(flame.ParticleCount(), flame.Spec().Capacity());
  p.pool.ClearAll();
  EXPECT_EQ(flame.ParticleCount(), 0);
  EXPECT_FALSE(flame.Object().ActiveSelf());
  EXPECT_EQ(p.pool.ActiveCount(), 0);
  EXPECT_EQ(&p.pool.Play("test-flame", {0, 0, 0}), &flame);
  EXPECT_THROW(p.pool.Play("no-such-effect", {}), std::invalid_argument);
}

TEST(EffectPool, ATrailStopsWhenWhatItFollowsGoes) {
  Pool p;
  GameObject& arrow = p.world.CreateObject("arrow");
  Effect& trail = p.pool.Attach("test-flame", arrow);
  arrow.GetTransform().localPosition = {4, 1, 0};
  // The trail takes over the arrow's new position when it is advanced.
  trail.Advance(0.05f);
  EXPECT_EQ(trail.GetTransform().Position(), Vector3(4, 1, 0));
  // Deactivating the target is enough to stop emission; it need not be destroyed. Particles
  // already out live on, so the effect is freed only after they fade.
  arrow.SetActive(false);
  p.Run(trail, 1.5f);
  EXPECT_FALSE(trail.IsEmitting());
  EXPECT_EQ(p.pool.FreeCount("test-flame"), 1) << "back once its last particles faded";
}

}  // namespace
