/*
 * Checks how the chain, storm and field views turn a skill's record into visuals and sounds over
 * time. A test writes hits or places into components of a hand-made frame, shows some frames, and
 * reads the view's own counters. Sounds take a side path: the audio manager plays a small test
 * clip and an observer counts each play. The first shown frame of an entity makes its view and the
 * next one updates it, so the tests begin with two frames.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/battle/Audio/IngameAudioManager.h"
#include "app/battle/Effects/EffectTemplates.h"
#include "app/battle/SkillViews/EntityViewSkillLighningChain.h"
#include "app/battle/SkillViews/EntityViewSkillThunder.h"
#include "app/battle/SkillViews/SkillFieldViews.h"
#include "app/battle/SkillViews/SkillViewTemplates.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Game.h"
#include "platform/engine/views/EntityViews.h"
#include "platform/sim/Transform3D.h"
#include "platform/tasks/Runtime.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/GameSchema.h"

using namespace Engine;

namespace {

const std::map<std::int32_t, std::string> kAddresses = {
    {1, "views/projectiles/spark"}, {2, "views/skills/player"}, {3, "views/skills/hell-flame"}};

// Skill entities in a hand-made frame, shown through the battle's skill views a frame at a time;
// the sounds they ask for are counted.
class SkillViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<Game>(GameOptions{.headless = true, .width = 320, .height = 180});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    RegisterBattleEffectTemplates();
    RegisterSkillViews();
    // The loader ignores the path and builds the clip from no data, so no sound file is needed.
    Assets::RegisterLoader("test-clip", [](const std::string&, const ManifestEntry&) {
      return std::make_shared<AudioClip>(nullptr, 0.5f);
    });
    Assets::AddEntry("test/skill", ManifestEntry{"test-clip", {}});
    config.arrayAudioUI = {{"test/skill", UIAudioType::PLAYER_SKILL_THUNDER},
                           {"test/skill", UIAudioType::PLAYER_SKILL_HELLFLAME}};
    auto& audio = game->GetWorld().CreateObject("Audio").AddComponent<IngameAudioManager>();
    // The manager keeps a pointer to the fixture's own config, which stays valid because TearDown
    // destroys the game before the fixture's members go.
    audio.Config = &config;
    Audio::SetPlayObserver([this](const PlayedSound&) { ++sounds; });
    views = &game->GetWorld().CreateObject("Views").AddComponent<EntityViews>();
    // The lookup throws on an id that is not in the table, so a wrong id stops the test instead of
    // showing nothing.
    views->addressOf = [](Sim::AssetId id) { return kAddresses.at(static_cast<std::int32_t>(id.Value)); };
  }
  void TearDown() override {
    // The observer captures the fixture, so it must not outlive it. Removing it first also keeps
    // sounds made while the game closes out of the count.
    Audio::SetPlayObserver(nullptr);
    game.reset();
    Tasks::Runtime::DestroyAll();
  }
  // An entity with only a place, which is all a chain needs of a target. Coordinates are cut to
  // whole units.
  Sim::EntityHandle At(float x, float z) {
    Sim::EntityHandle e = frame.Create();
    frame.Add(e, Sim::Transform3D::At(Sim::FixedVector3::FromInt(static_cast<int>(x), 0, static_cast<int>(z))));
    return e;
  }
  Sim::EntityHandle Skill(std::int32_t view) {
    Sim::EntityHandle e = At(0, 0);
    frame.Add(e, Sim::View{Sim::AssetId{static_cast<std::uint64_t>(view)}});
    frame.Add(e, Sim::SkillFieldsInfoComp{});
    frame.Add(e, Sim::SkillTrackingHitComp{});
    return e;
  }
  // One rendered frame: a tick, the views following it, then the scene's frame.
  void Show(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      ++frame.Number;
      views->Sync(frame);
      game->RunFrames(1);
    }
  }
  template <class View>
  View& ViewOf(Sim::EntityHandle e) {
    auto* view = dynamic_cast<View*>(views->ViewOf(e));
    EXPECT_NE(view, nullptr);
    return *view;
  }

  std::unique_ptr<Game> game;
  SoundConfig config;
  EntityViews* views = nullptr;
  int sounds = 0;
  // Built together with the fixture, before SetUp, so the schema is registered here.
  Sim::Frame frame{[] {
    Sim::RegisterGameSchema();
    auto context = std::make_shared<Sim::FrameContext>();
    context->Assets = std::make_shared<Sim::AssetDatabase>();
    context->EntityCapacity = 32;
    return context;
  }()};
};

TEST_F(SkillViewsTest, AChainShowsItsHitsInOrderATenthOfASecondApartAndWaitsOnATargetWithoutAPlace) {
  Sim::EntityHandle bolt = Skill(1);
  auto& record = *frame.Get<Sim::SkillTrackingHitComp>(bolt);
  for (int i = 0; i < 4; ++i) record.EntityHit[static_cast<std::size_t>(i)] = At(static_cast<float>(2 * i), 3);
  record.CurIndex = 4;
  frame.Remove<Sim::Transform3D>(record.EntityHit[2]);  // not placed yet
  Show(2);                                              // made, then updated
  auto& chain = ViewOf<EntityViewSkillLighningChain>(bolt);
  EXPECT_EQ(chain.ShownHits(), 1) << "a new view's timer has run out: the first hit shows at once";
  // Five frames are about 0.083 s, just short of the 0.1 s between hits; the sixth frame completes
  // it.
  Show(5);
  EXPECT_EQ(chain.ShownHits(), 1);
  Show(1);
  EXPECT_EQ(chain.ShownHits(), 2) << "0.1 s later";
  // Twelve frames would be time for two more hits, so only the missing place can be holding the
  // chain.
  Show(12);
  EXPECT_EQ(chain.ShownHits(), 2) << "the third target has no place, and the fourth waits behind it";
  frame.Add(record.EntityHit[2], Sim::Transform3D::At(Sim::FixedVector3::FromInt(4, 0, 3)));
  // Time spent waiting is not saved up: only the third hit appears within these six frames, and
  // the fourth still keeps its distance behind it.
  Show(6);
  EXPECT_EQ(chain.ShownHits(), 3);
  Show(6);
  EXPECT_EQ(chain.ShownHits(), 4);
  // Four hits have three jumps between them, so index 2 is the last one.
  EXPECT_TRUE(chain.arcs[2]->IsShowing()) << "the last jump shows its bolt";
  frame.Destroy(bolt);
  Show();
  EXPECT_EQ(chain.ShownHits(), 0) << "the view gave its hits back";
}

TEST_F(SkillViewsTest, AStormStrikesOncePerRecordedPlaceOneAFrameAndFollowsTheRingRoundItsEnd) {
  Sim::EntityHandle storm = Skill(2);
  auto& record = *frame.Get<Sim::SkillTrackingHitComp>(storm);
  for (int i = 0; i < 3; ++i) record.OnPosion(Sim::FixedVector3::FromInt(i, 0, 0));
  Show(2);  // made, then updated
  auto& thunder = ViewOf<EntityViewSkillThunder>(storm);
  EXPECT_EQ(thunder.ShownStrikes(), 1);
  // Two strikes are left and take two frames; the other two frames show that no place is struck
  // twice.
  Show(4);
  EXPECT_EQ(thunder.ShownStrikes(), 3) << "three places, three strikes over three frames";
  // The ring holds ten places. The first three went into 0 to 2, so these nine fill 3 to 9 and
  // then 0 and 1 again, over places already struck. Nine unread places are fewer than ten, so the
  // write index does not come back round to the view's own.
  for (int i = 0; i < 9; ++i) record.OnPosion(Sim::FixedVector3::FromInt(i, 0, 5));  // round the end of the ring
  Show(20);
  EXPECT_EQ(thunder.curPos, record.CurIndexPos);
  EXPECT_EQ(thunder.ShownStrikes(), 12) << "then the ring's seven last places and its first two again";
  // Runs the scene without syncing the views, so sounds still on their way are played and counted
  // while no new strike can begin.
  game->RunFrames(10);
  EXPECT_EQ(sounds, 12) << "each strike thunders";
}

TEST_F(SkillViewsTest, AFieldSoundsEveryHitAFrameApartAndAReusedViewKeepsItsCount) {
  Sim::EntityHandle flame = Skill(3);
  frame.Get<Sim::SkillFieldsInfoComp>(flame)->AmountTarget = 3;
  Show(2);  // made, then updated
  // Kept as a pointer so that its address can be compared with the view the next skill gets.
  auto* view = &ViewOf<EntityViewFxHellFlameSkill>(flame);
  EXPECT_EQ(view->curHit, 1) << "three hits in one frame sound over three frames";
  Show(2);
  EXPECT_EQ(view->curHit, 3);
  // Two frames more than needed, to show that curHit stops at the recorded amount.
  Show(2);
  EXPECT_EQ(view->curHit, 3);
  game->RunFrames(5);
  EXPECT_EQ(sounds, 3);
  frame.Destroy(flame);
  // This frame lets the view go back to the pool; without it there would be none to hand out again
  // when the next skill appears.
  Show();
  Sim::EntityHandle next = Skill(3);
  // The reused view still has curHit at 3, and 2 is below that, so it sees no hit left to sound.
  frame.Get<Sim::SkillFieldsInfoComp>(next)->AmountTarget = 2;
  Show(3);
  EXPECT_EQ(&ViewOf<EntityViewFxHellFlameSkill>(next), view) << "the pool handed the same view out again";
  game->RunFrames(5);
  EXPECT_EQ(sounds, 3) << "its count stays at three, so two hits of the next skill stay silent";
}

}  // namespace
