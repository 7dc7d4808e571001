/*
 * Renders skill views and battle effects in a headless game and, on request, saves pictures of
 * them. The simulation side is a hand-made frame: the test writes entities and components into it,
 * and each shown step raises the frame number, syncs the entity views and runs the game for one
 * frame. Effects go another way, straight to the effect controller, which the setup waits for
 * until it reports itself prepared. The expectations check counts only, so how things look is
 * judged from the pictures.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/battle/Camera/BattleCameraRig.h"
#include "app/battle/Effects/IngameEffectController.h"
#include "app/battle/SkillViews/EntityViewSkillLighningChain.h"
#include "app/battle/SkillViews/SkillViewTemplates.h"
#include "app/framework/FrontEnd.h"
#include "app/battle/Camera/IngameCameraManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/anim/SpriteAssets.h"
#include "platform/engine/views/DefaultViews.h"
#include "platform/engine/views/EntityViews.h"
#include "platform/engine/views/GroundMarks.h"
#include "platform/engine/views/UnitView.h"
#include "platform/engine/world/GroundLayer.h"
#include "platform/sim/Transform3D.h"
#include "platform/tasks/Runtime.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/GameSchema.h"

using namespace Engine;

namespace {

constexpr Sim::AssetId kSpark{1}, kStorm{2};

// The battle's skill and effect art over a meadow through the battle camera at 1280x720, with
// enemies standing where the skills strike. With FORTLINE_SHOTS_DIR set, each moment is written
// there to be looked at.
class SkillShotsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<Game>(GameOptions{.headless = true, .width = 1280, .height = 720});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    RegisterFrontEnd();
    RegisterBattleEffectTemplates();
    RegisterSkillViews();
    World& world = game->GetWorld();
    CreateCameraRig(world, BattleCameraSettings{});
    world.CreateObject("CameraManager").AddComponent<IngameCameraManager>();  // publishes the battle camera
    auto& ground = world.CreateObject("Ground").AddComponent<GroundLayer>();
    ground.sprite = LoadSpriteNow("art/grounds/meadow-1.png");
    ground.area = {-40, -48, 80, 96};
    effects = &world.CreateObject("Effects").AddComponent<IngameEffectController>();
    views = &world.CreateObject("Views").AddComponent<EntityViews>();
    // Two ids are enough here: the spark gets the bolt's view and every other id gets the storm's.
    views->addressOf = [](Sim::AssetId id) { return id == kSpark ? "views/projectiles/spark" : "views/skills/player"; };
    // Preparation spreads over frames, so it gets up to 120 of them and the loop stops once it is
    // done. Running out raises no error here; the first assertion of the test reports it.
    for (int i = 0; i < 120 && !effects->IsPrepared(); ++i) game->RunFrames(1);
  }
  void TearDown() override {
    game.reset();
    Tasks::Runtime::DestroyAll();
  }
  // An enemy is made twice: a unit in the scene to be seen, and an entity in the frame for a skill
  // to point at. The entity has no Sim::View, so the picture comes from the scene object alone.
  // The entity's place is cut to whole units, so pass whole numbers: 2.5 would put the unit at 2.5
  // and the entity at 2.
  Sim::EntityHandle Enemy(float x, float z) {
    GameObject& unit = game->GetWorld().CreateObject("Enemy");
    UnitView::Build(unit, "art/units/enemies/grunt.png", kEnemyTeam);
    unit.GetTransform().SetPosition({x, 0, z});
    Sim::EntityHandle e = frame.Create();
    frame.Add(e, Sim::Transform3D::At(Sim::FixedVector3::FromInt(static_cast<int>(x), 0, static_cast<int>(z))));
    return e;
  }
  Sim::EntityHandle Skill(Sim::AssetId view, float x, float z) {
    Sim::EntityHandle e = frame.Create();
    frame.Add(e, Sim::Transform3D::At(Sim::FixedVector3::FromInt(static_cast<int>(x), 1, static_cast<int>(z))));
    frame.Add(e, Sim::View{view});
    frame.Add(e, Sim::SkillFieldsInfoComp{});
    frame.Add(e, Sim::SkillTrackingHitComp{});
    return e;
  }
  void Show(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame.Number;
      views->Sync(frame);
      game->RunFrames(1);
    }
  }
  // Drawing happens with or without the variable, so every run goes through the renderer. The
  // directory and name are simply joined, and a failed save fails the test.
  void Shot(const std::string& name) {
    game->DrawNow();
    if (const char* dir = std::getenv("FORTLINE_SHOTS_DIR")) {
      EXPECT_TRUE(game->SaveScreenshot(std::string(dir) + "/" + name + ".png"));
    }
  }

  // The game owns the world and with it the two components below, so those pointers are good only
  // until TearDown resets it.
  std::unique_ptr<Game> game;
  IngameEffectController* effects = nullptr;
  EntityViews* views = nullptr;
  // The frame is a member and is built before SetUp runs, so the schema has to be registered
  // inside its initializer.
  Sim::Frame frame{[] {
    Sim::RegisterGameSchema();
    auto context = std::make_shared<Sim::FrameContext>();
    context->Assets = std::make_shared<Sim::AssetDatabase>();
    context->EntityCapacity = 64;
    return context;
  }()};
};

TEST_F(SkillShotsTest, ChainsStormsAndFallsLightUpTheField) {
  ASSERT_TRUE(effects->IsPrepared());
  Sim::EntityHandle bolt = Skill(kSpark, -6, -2);
  auto& chain = *frame.Get<Sim::SkillTrackingHitComp>(bolt);
  const float targets[4][2] = {{-6, -2}, {-3, 1}, {0, -1}, {3, 2}};
  // The targets are filled in while CurIndex is still 0, so no hit counts as recorded yet and the
  // first picture shows the field without lightning.
  for (int i = 0; i < 4; ++i) chain.EntityHit[static_cast<std::size_t>(i)] = Enemy(targets[i][0], targets[i][1]);
  Show(1);
  Shot("skills-before");
  chain.CurIndex = 4;
  Show(20);  // the fourth jump lands 0.3 s after the first
  Shot("chain-lightning");
  EXPECT_EQ(dynamic_cast<EntityViewSkillLighningChain*>(views->ViewOf(bolt))->ShownHits(), 4);

  Sim::EntityHandle storm = Skill(kStorm, 6, 6);
  auto& strikes = *frame.Get<Sim::SkillTrackingHitComp>(storm);
  for (const auto& at : {std::pair{5, 5}, {8, 7}, {2, 8}})
    strikes.OnPosion(Sim::FixedVector3::FromInt(at.first, 0, at.second));
  // Enemies stand at two of the three struck places; the third strike, at (2, 8), falls on empty
  // ground.
  Enemy(5, 5);
  Enemy(8, 7);
  Show(6);
  Shot("thunder-strikes");

  effects->PlayEffectAtPoint({-8, 0, 6}, EffectType::ENEMY_DIE);
  effects->PlayEffectAtPoint({-4, 0, 7}, EffectType::HIT);
  effects->PlayEffectAtPoint({10, 0, -4}, EffectType::CONSTRUCTOR_DESTROY);
  effects->PlayEffectAtPoint({-10, 0, -6}, EffectType::ALLY_SPAWN);
  Show(8);
  Shot("falls-hits-and-arrivals");
  // The count is exact: all four effects are still running after eight frames.
  EXPECT_EQ(effects->ActiveCount(), 4);
}

}  // namespace
