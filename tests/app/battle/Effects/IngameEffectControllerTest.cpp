/*
 * Runs the battle's effect controller in a headless game and checks which requests play, how long
 * they last and how their copies return to the pools. The fixture sets up a camera and the effect
 * templates, then steps frames until the controller is prepared. The tests start effects, let time
 * pass by running frames and read the active counts.
 */
#include "app/battle/Effects/IngameEffectController.h"

#include "app/battle/Effects/BattleEffectEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/engine/Camera.h"
#include "app/battle/Camera/IngameCameraManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/fx/EffectPool.h"
#include "platform/tasks/Runtime.h"

using namespace Engine;

namespace {

constexpr int kFramesPerSecond = 60;

// The battle's effects over a headless field seen from 20 up and 20 back.
class IngameEffectControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<Game>(GameOptions{.headless = true, .width = 640, .height = 360});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    GameObject& view = game->GetWorld().CreateObject("Camera");
    view.GetTransform().SetPosition({0, 20, -20});
    // Looking equally down and forward from 20 up and 20 back, the view's centre meets the ground
    // at the origin, so effects played there are on screen.
    view.GetTransform().SetRotation(Quaternion::LookRotation({0, -1, 1}));
    view.AddComponent<Camera>();
    view.AddComponent<IngameCameraManager>();  // publishes the battle camera
    RegisterBattleEffectTemplates();
    effects = &game->GetWorld().CreateObject("Effects").AddComponent<IngameEffectController>();
    // Preparing takes a number of frames, so it is given up to 120 before the assertion below
    // fails the set-up.
    for (int i = 0; i < 120 && !effects->IsPrepared(); ++i) game->RunFrames(1);
    ASSERT_TRUE(effects->IsPrepared());
  }
  void TearDown() override {
    // The game goes first, so its world is already gone when the task runtime is cleared for the
    // next test.
    game.reset();
    Tasks::Runtime::DestroyAll();
  }
  // The extra frame carries the time past the mark: 0.4 s runs 24 + 1 frames, about 0.417 s.
  void Seconds(float s) { game->RunFrames(static_cast<int>(s * kFramesPerSecond) + 1); }
  // The pooled copies of one kind that are free again.
  std::deque<EffectByTime*> FreeOf(const std::string& address) {
    for (auto* pool : effects->Object().GetComponentsInChildren<EffectScriptPool>(true))
      if (pool->Object().name == address) return pool->queue_Remain;
    // An address without a pool answers the same as a pool with no copy free.
    return {};
  }

  std::unique_ptr<Game> game;
  IngameEffectController* effects = nullptr;
};

TEST_F(IngameEffectControllerTest, OnlyPointsOnScreenPlayWhileAKeptEffectPlaysAnywhere) {
  struct Case {
    const char* what;
    Vector3 at;
    bool kept;  // asked for through GetEffect
    bool plays;
  };
  // Along the view, the origin and the point 200 to the side are both about 28 ahead, so only the
  // side offset rules the latter out; z -60 comes to about -14, behind the camera.
  for (const Case& c :
       {Case{"in view", {0, 0, 0}, false, true}, Case{"far to the side", {200, 0, 0}, false, false},
        Case{"behind the camera", {0, 0, -60}, false, false}, Case{"kept, far to the side", {200, 0, 0}, true, true}}) {
    Seconds(3);  // whatever played before has ended
    ASSERT_EQ(effects->ActiveCount(), 0) << c.what;
    if (c.kept) {
      EXPECT_NE(effects->GetEffect(c.at, EffectType::ENEMY_DIE), nullptr) << c.what;
    } else {
      effects->PlayEffectAtPoint(c.at, EffectType::ENEMY_DIE);
    }
    EXPECT_EQ(effects->ActiveCount(), c.plays ? 1 : 0) << c.what;
  }
}

TEST_F(IngameEffectControllerTest, EffectsStartedTogetherEachRunTheirOwnTimeAndGoBackOnce) {
  for (int i = 0; i < 3; ++i) effects->PlayEffectAtPoint({static_cast<float>(i), 0, 0}, EffectType::HIT);
  effects->PlayEffectAtPoint({}, EffectType::ENEMY_DIE);
  EXPECT_EQ(effects->ActiveCount(), 4);
  Seconds(0.4f);  // a hit lasts 0.35 s, a fall 1.2 s
  EXPECT_EQ(effects->ActiveCount(), 1);
  const auto hits = FreeOf("fx/battle/hit");
  EXPECT_EQ(hits.size(), 3u);
  // The size alone would miss one copy queued twice in place of another; the set drops duplicates,
  // so three here means three different copies.
  EXPECT_EQ(std::set<EffectByTime*>(hits.begin(), hits.end()).size(), 3u) << "each copy went back once";
  for (EffectByTime* hit : hits) EXPECT_FALSE(hit->Object().ActiveSelf());
  // By now 25 + 55 = 80 frames have run, about 1.33 s, which is past the fall's 1.2 s.
  Seconds(0.9f);
  EXPECT_EQ(effects->ActiveCount(), 0);
  effects->PlayEffectAtPoint({}, EffectType::HIT);
  // Three copies were free and one was taken, leaving two; making a new copy would have left
  // three.
  EXPECT_EQ(FreeOf("fx/battle/hit").size(), 2u) << "the next hit reuses a copy";
}

TEST_F(IngameEffectControllerTest, ATroopShowsOneEffectOfAKindUntilItIsTakenOffOrTheTroopGoes) {
  GameObject& troop = game->GetWorld().CreateObject("Troop");
  GameObject& other = game->GetWorld().CreateObject("Other");
  // Effects are counted per kind and troop, so the repeated call adds nothing: the five calls
  // leave two on the first troop and one on the other.
  effects->PlayEffectOnTroop(Sim::FrontFxType::FX_PRIESTESS, troop);
  effects->PlayEffectOnTroop(Sim::FrontFxType::FX_PRIESTESS, troop);
  effects->PlayEffectOnTroop(Sim::FrontFxType::FX_SAMURAI, troop);
  effects->PlayEffectOnTroop(Sim::FrontFxType::FX_SAMURAI, other);
  effects->PlayEffectOnTroop(Sim::FrontFxType::NONE, other);  // no row: nothing
  EXPECT_EQ(effects->ActiveCount(), 3);
  // The shared pool is counted as well as the controller, so an effect the controller forgot but
  // never gave back would show.
  EXPECT_EQ(EffectPool::Current().ActiveCount(), 3);
  effects->RemoveFxOnTroop(Sim::FrontFxType::FX_PRIESTESS, troop);
  EXPECT_EQ(effects->ActiveCount(), 2);
  // The two ways a troop can go are tried together: one is only deactivated, the other destroyed.
  // Neither effect is taken off by hand.
  troop.SetActive(false);  // its view went back into its pool
  game->GetWorld().Destroy(other);
  game->RunFrames(2);
  EXPECT_EQ(effects->ActiveCount(), 0);
  EXPECT_EQ(EffectPool::Current().ActiveCount(), 0) << "every attached effect went back";
}

// The views' arrivals and falls play while the battle's effects stand, and nothing after they go.
TEST_F(IngameEffectControllerTest, ViewEffectsPlayOnlyWhileTheControllerStands) {
  // This free function is given no controller, so it has to find the standing one itself.
  PlayBattleEffect(EffectType::ENEMY_DIE, {});
  PlayBattleEffect(EffectType::WALL_DESTROY, {2, 0, 0});
  EXPECT_EQ(effects->ActiveCount(), 2);
  game->GetWorld().Destroy(effects->Object());
  // The frame lets the destruction finish before the next effect is asked for.
  game->RunFrames(1);
  PlayBattleEffect(EffectType::ENEMY_DIE, {});  // torn down: nothing to play on, and no crash
}

}  // namespace
