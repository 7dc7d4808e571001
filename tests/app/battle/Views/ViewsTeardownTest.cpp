// The battle's views as the scene leaves: the views it tears down play no death or collapse
// sound or gold text and touch no manager that is already gone; the same views removed during
// the battle do play them. (The effects of a fall are the battle's effects', from the frames.)
#include <gtest/gtest.h>

#include <memory>

#include "app/battle/Audio/IngameAudioManager.h"
#include "app/battle/Camera/BattleCameraRig.h"
#include "app/battle/Camera/IngameCameraManager.h"
#include "app/battle/Views/BattleViews.h"
#include "app/battle/Views/ComponentHeathFront.h"
#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/EntityViewConstructor.h"
#include "app/battle/Views/HeathBarGUI.h"
#include "app/battle/Views/TroopManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Game.h"
#include "platform/engine/StandardLoaders.h"
#include "platform/engine/Time.h"
#include "platform/engine/fx/StandardEffects.h"
#include "platform/engine/views/DefaultViews.h"
#include "platform/engine/views/EntityViews.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/UnitComponents.h"
#include "tests/simulation/schema/SchemaTestSupport.h"

namespace {

constexpr Sim::AssetId kGrunt{1}, kWall{2}, kBarracks{3};

// A headless battle scene under its camera with an enemy, our wall and our barracks, all
// in view and hurt; what the views play is counted.
class ViewsTeardown : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Time::Reset();
    Engine::LoadGameManifest();
    game = std::make_unique<Engine::Game>(Engine::GameOptions{.headless = true, .width = 1280, .height = 720});
    Engine::World& world = game->GetWorld();
    CameraController& camera = CreateBattleCamera(world);
    world.CreateObject("Input").AddComponent<IngameCameraManager>().CameraMoveHandle = &camera;
    camera.cacheTransform->SetPosition({0, 0, 0});
    Engine::DefineStandardEffects();
    Engine::RegisterDefaultViews();
    RegisterBattleViews();
    ConstructionViews::Clear();
    views = &world.CreateObject("EntityViews").AddComponent<Engine::EntityViews>();
    views->addressOf = [](Sim::AssetId id) {
      return id == kGrunt ? "views/enemies/grunt" : id == kWall ? "views/buildings/wall" : "views/buildings/barracks";
    };
    troops = &world.CreateObject("TroopManager").AddComponent<TroopManager>();
    world.CreateObject("IngameAudioManager").AddComponent<IngameAudioManager>();
    world.CreateObject("HealthBars").AddComponent<HeathBarPool>();
    troops->OnDieGoldText.Add([this](Engine::Vector3, int) { ++texts; });
    Engine::Audio::SetPlayObserver([this](const Engine::PlayedSound&) { ++sounds; });
    for (auto [view, x] : {std::pair{kGrunt, 0}, std::pair{kWall, -6}, std::pair{kBarracks, 6}}) {
      Sim::EntityHandle e = frame.Create();
      frame.Add(e, Sim::View{view});
      frame.Add(e, Sim::Transform3D::At(Sim::FixedVector3::FromInt(x, 0, 0)));
      Sim::HealthComp health{};
      health.MaxHealth = Sim::Fixed::FromInt(100);
      health.HealthValue = Sim::Fixed::FromInt(100);
      health.TeamID = view == kGrunt ? Sim::TeamID::ENEMY : Sim::TeamID::ALLY;
      frame.Add(e, health);
      if (view == kBarracks) frame.Add(e, Sim::ConstructorComp{});
      entities.push_back(e);
    }
    Show();
    Show();  // the health first seen is only remembered
    for (Sim::EntityHandle e : entities) frame.Get<Sim::HealthComp>(e)->HealthValue = Sim::Fixed::FromInt(20);
    Show();
  }
  void TearDown() override {
    game.reset();
    Engine::Audio::SetPlayObserver(nullptr);
    ConstructionViews::Clear();
  }
  void Show() {
    ++frame.Number;
    views->Sync(frame);
    game->RunFrames(1);
  }
  int Played() const { return sounds + texts; }

  std::unique_ptr<Engine::Game> game;
  Engine::EntityViews* views = nullptr;
  TroopManager* troops = nullptr;
  Sim::Frame frame{Sim::Testing::GameContext()};
  std::vector<Sim::EntityHandle> entities;
  int sounds = 0, texts = 0;
};

TEST_F(ViewsTeardown, ViewsRemovedInBattlePlayTheirEnd) {
  ASSERT_EQ(troops->DicTroop.size(), 1u);
  ASSERT_EQ(ConstructionViews::DicAllyConstructor.size(), 1u);
  ASSERT_EQ(HeathBarPool::Current()->ActiveCount(), 3) << "every hurt view shows its bar";
  sounds = texts = 0;
  for (Sim::EntityHandle e : entities) frame.Destroy(e);
  Show();
  EXPECT_GE(sounds, 2) << "the wall's and the barracks' collapse (the grunt's death, on screen, too)";
  EXPECT_EQ(texts, 1) << "the enemy's gold";
  EXPECT_TRUE(troops->DicTroop.empty());
  EXPECT_TRUE(ConstructionViews::DicAllyConstructor.empty());
}

TEST_F(ViewsTeardown, LeavingTheSceneTearsTheViewsDownSilently) {
  sounds = texts = 0;
  views->TearDown();  // the updater goes first: every view is despawned while all else still stands
  EXPECT_TRUE(troops->DicTroop.empty());
  game->GetWorld().ReplaceScene();  // then the rest of the scene, in any order
  game->RunFrames(2);
  EXPECT_EQ(Played(), 0) << sounds << " sounds, " << texts << " texts";
  EXPECT_EQ(Engine::EntityViews::Cur_F, nullptr);
  EXPECT_TRUE(ConstructionViews::DicAllyConstructor.empty()) << "a torn-down view stays registered";
  EXPECT_TRUE(ConstructionViews::DicEnemyConstructor.empty());
}

TEST_F(ViewsTeardown, ABurningBuildingFallsSilent) {
  EntityViewBase* barracks = ConstructionViews::DicAllyConstructor.begin()->second;
  auto* health = barracks->Object().GetComponent<ComponentHeathConstructorFront>();
  ASSERT_TRUE(health && health->Burning());
  const Engine::AudioSource* burning = health->BurningSound();
  ASSERT_TRUE(burning && burning->IsPlaying());
  frame.Destroy(entities[2]);
  Show();
  EXPECT_FALSE(health->Burning());
  EXPECT_FALSE(burning->IsPlaying()) << "the fire's sound outlives its building";
}

}  // namespace
