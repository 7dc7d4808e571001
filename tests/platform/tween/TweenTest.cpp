/*
 * Steps tweens by hand with scaled and unscaled time and checks the values they write and when
 * they complete. Move animates the fixture's value linearly, so the expected values are plain
 * fractions of the way.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/tween/Tween.h"

namespace {

class TweenTest : public ::testing::Test {
 protected:
  // Tweens still running hold this through their callbacks and must go before the fixture does.
  void TearDown() override { Tween::KillAll(); }
  float value = 0;
  Tween::Handle Move(float to, float duration) {
    return Tween::To([this] { return value; }, [this](float v) { value = v; }, to, duration)
        .SetEase(Tween::Ease::Linear);
  }
};

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroScaledOneDoesNot) {
  float other = 0;
  Move(1, 1).SetUnscaled();
  Tween::To([&] { return other; }, [&](float v) { other = v; }, 1, 1);
  // 30 steps of 1/60 make half a second, half of the one-second move.
  for (int i = 0; i < 30; ++i) Tween::Tick(0, 1.0f / 60);
  EXPECT_NEAR(value, 0.5f, 1e-3);
  EXPECT_EQ(other, 0);
}

TEST_F(TweenTest, DelayLoopsAndCompletion) {
  int completed = 0;
  // The delay of 0.5 and two passes of one second take 2.5 seconds, which the four ticks below add
  // up to. Completion fires once, not per pass.
  Move(10, 1).SetDelay(0.5f).SetLoops(2, Tween::LoopType::Yoyo).OnComplete([&] { ++completed; });
  Tween::Tick(0.5f, 0.5f);
  EXPECT_EQ(value, 0);
  Tween::Tick(1.0f, 1.0f);
  EXPECT_NEAR(value, 10, 1e-3);
  Tween::Tick(0.5f, 0.5f);
  EXPECT_NEAR(value, 5, 1e-3);  // yoyo: on its way back
  Tween::Tick(0.5f, 0.5f);
  EXPECT_NEAR(value, 0, 1e-3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tween::CountActive(), 0);
}

TEST_F(TweenTest, KillByTargetStopsWithoutCompletingUnlessAsked) {
  int target = 0, completed = 0;
  Move(1, 1).SetTarget(&target).OnComplete([&] { ++completed; });
  Move(1, 1).SetTarget(&target).OnComplete([&] { ++completed; });
  Tween::Tick(0.25f, 0.25f);
  EXPECT_EQ(Tween::KillTarget(&target), 2);
  EXPECT_EQ(completed, 0);
  Move(3, 1).SetTarget(&target).OnComplete([&] { ++completed; });
  // Passing true jumps to the end value 3 and fires the callback.
  Tween::KillTarget(&target, true);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(value, 3, 1e-4);
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsLinkedObject) {
  auto life = std::make_shared<int>(0);
  int completed = 0;
  Move(1, 1).SetLink(life).OnComplete([&] { ++completed; });
  life.reset();
  // Two seconds would finish the move, so a value still at 0 shows that it never wrote.
  Tween::Tick(2, 2);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(completed, 0);
}

TEST(EaseTest, EndsAreExact) {
  for (auto e : {Tween::Ease::Linear, Tween::Ease::OutQuad, Tween::Ease::OutBack, Tween::Ease::OutBounce,
                 Tween::Ease::InOutCubic, Tween::Ease::OutElastic}) {
    // Compared without tolerance, so that a finished tween rests exactly on its target.
    EXPECT_EQ(Tween::Evaluate(e, 0), 0);
    EXPECT_EQ(Tween::Evaluate(e, 1), 1);
  }
  EXPECT_GT(Tween::Evaluate(Tween::Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

}  // namespace
