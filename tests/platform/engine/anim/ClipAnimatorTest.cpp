/*
 * Tests for the clip animator's timing: cross-fade weights, end-of-clip reports, looping and the
 * hit frame. Time is moved by calling Advance directly, which makes results depend only on the
 * chosen steps and not on a clock. Late updates are run where a test goes on to read what the
 * renderer was given. Expected frames follow from elapsed time multiplied by the clip's rate.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/World.h"
#include "platform/engine/anim/ClipAnimator.h"
#include "platform/engine/anim/ClipRenderer.h"
#include "platform/engine/anim/StandInSheet.h"

using namespace Engine;

namespace {

constexpr int kIdle = 0, kWalk = 1, kAttack = 2;  // the stand-in's attack: 4 frames at 10 a second

// A world with one animated object. Member order matters, since each initialiser uses the members
// above it. The callback captures this, so a Unit must stay where it was built; a copy's animator
// would report into the original's list.
struct Unit {
  World world;
  GameObject& object = world.CreateObject("unit");
  ClipRenderer& renderer = object.AddComponent<ClipRenderer>();
  ClipAnimator& animator = object.AddComponent<ClipAnimator>();
  std::vector<int> finished;
  Unit() {
    animator.SetSheet(MakeStandInSheet(Color::White()).sheet);
    animator.OnClipFinished([this](int clip) { finished.push_back(clip); });
  }
};

TEST(ClipAnimator, CrossFadeDrawsTheOutgoingCellUnderTheIncomingWithFallingWeight) {
  Unit u;
  u.world.RunFirstFrames();
  u.animator.Play(kIdle);
  u.animator.Advance(0.3f);  // idle at 8 a second: frame 2
  u.animator.CrossFade(kWalk, 0.2f);
  const int cell = u.animator.Sheet().cellHeight;
  // Each step adds to the fade's elapsed time, and the weight is that time over 0.2: 0.05 gives
  // 0.25, 0.15 gives 0.75, and 0.25 is capped at 1. The two weights add up to 1 throughout.
  const struct { float step, incoming; } steps[] = {{0, 0}, {0.05f, 0.25f}, {0.1f, 0.75f}, {0.1f, 1}};
  for (const auto& s : steps) {
    u.animator.Advance(s.step);
    u.world.RunLateUpdates();
    EXPECT_NEAR(u.animator.IncomingWeight(), s.incoming, 1e-4f);
    EXPECT_NEAR(u.animator.OutgoingWeight(), 1 - s.incoming, 1e-4f);
    EXPECT_NEAR(u.renderer.fadingWeight, 1 - s.incoming, 1e-4f) << "the outgoing cell is drawn at its weight";
    // A clip's row in the sheet is its index times the cell height, so the y of a frame tells
    // which clip is drawn.
    EXPECT_EQ(u.renderer.frame.y, kWalk * cell) << "the incoming clip's row is the current cell";
    if (s.incoming < 1) {
      EXPECT_EQ(u.renderer.fadingFrame.y, kIdle * cell) << "the outgoing clip keeps its row";
    }
  }
  EXPECT_EQ(u.animator.CurrentClip(), kWalk);
}

TEST(ClipAnimator, AClipThatDoesNotLoopReportsItsEndOncePerPlay) {
  // The attack lasts 4 / 10 = 0.4 seconds at speed 1 and 0.2 at speed 2. Restarted at 0.5 it ends
  // at 0.4 and 0.9, so twice within 1.0. Restarted at 0.3 it would end at 0.7, past the 0.6 run.
  // At speed 2, restarted at 0.3, it ends at 0.2 and 0.5.
  const struct {
    const char* name;
    float speed;
    float restartAfter;  // seconds after which the clip is restarted; < 0: never
    float runFor;
    int finishes;
  } cases[] = {
      {"once at speed 1", 1, -1, 1.0f, 1},
      {"not before its end", 1, -1, 0.35f, 0},
      {"at speed 2 in half the time", 2, -1, 0.25f, 1},
      {"again after a restart", 1, 0.5f, 1.0f, 2},
      {"a restart before the end delays it", 1, 0.3f, 0.6f, 0},
      {"at speed 2, restarted", 2, 0.3f, 0.6f, 2},
  };
  for (const auto& c : cases) {
    Unit u;
    u.animator.speed = c.speed;
    u.animator.Play(kAttack);
    bool restarted = false;
    // The small margin absorbs rounding in the summed 0.05 steps, which could otherwise add an
    // extra step or shift the restart by one.
    for (float t = 0; t < c.runFor - 1e-4f; t += 0.05f) {
      if (c.restartAfter >= 0 && !restarted && t >= c.restartAfter - 1e-4f) {
        u.animator.Restart();
        restarted = true;
      }
      u.animator.Advance(0.05f);
    }
    EXPECT_EQ(static_cast<int>(u.finished.size()), c.finishes) << c.name;
    for (int clip : u.finished) EXPECT_EQ(clip, kAttack) << c.name;
  }
}

TEST(ClipAnimator, LoopingClipsNeverFinishAndTheHitFrameShowsOnTime) {
  Unit u;
  u.animator.Play(kWalk);
  for (int i = 0; i < 100; ++i) u.animator.Advance(0.05f);
  EXPECT_TRUE(u.finished.empty());
  // A fade of length 0 switches at once. At 10 frames a second, 0.15 seconds is frame 1, 0.25 is
  // frame 2, the hit frame, and 0.75 is past the end.
  u.animator.CrossFade(kAttack, 0);
  EXPECT_EQ(u.animator.HitFrame(), 2);
  u.animator.Advance(0.15f);
  EXPECT_FALSE(u.animator.AtHitFrame());
  u.animator.Advance(0.1f);
  EXPECT_TRUE(u.animator.AtHitFrame());
  u.animator.Advance(0.5f);
  EXPECT_EQ(u.animator.CurrentFrame(), 3) << "a finished clip rests on its last frame";
}

}  // namespace
