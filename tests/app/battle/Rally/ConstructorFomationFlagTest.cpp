#include "app/battle/Rally/ConstructorFomationFlag.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/battle/Sites/ConstructionManager.h"
#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/EntityViewConstructor.h"
#include "tests/app/battle/BattleCameraFixture.h"

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// A construction with its rally flag over the battle camera, the flag's formation command
// written down, and fingers that press, drag and lift as a player's do.
class RallyFlagTest : public BattleCameraTest {
 protected:
  void SetUp() override {
    BattleCameraTest::SetUp();
    Engine::World& world = game->GetWorld();
    Engine::GameObject& building = world.CreateObject("Construction");
    building.GetTransform().localPosition = kConstruction;
    ConstructionManager::AddNewConstructor(kEntity, building.AddComponent<Engine::BoundView>());
    flag = &ConstructorFomationFlag::Create(world.CreateObject("Flags"), kEntity);
    flag->MoveTo(kFlagStart);
    ConstructorFomationFlag::InputGestureManage = routing;
    ConstructorFomationFlag::OnConstructorFomationSet = [this](Sim::EntityHandle, Vector3 at) { sent = at; };
    EnableInput();
    Frames(1);
  }
  void TearDown() override {
    ConstructionManager::DicAllyConstructor.clear();
    ConstructionViews::Clear();
    ConstructorFomationFlag::OnConstructorFomationSet = {};
    ConstructorFomationFlag::InputGestureManage = {};
    BattleCameraTest::TearDown();
  }
  // Where a ground point shows, in the engine's pixels (y up).
  Vector2 Screen(Vector3 world) const {
    const Vector3 s = camera->GameCamera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // The middle of the flag's picture.
  Vector2 OnFlag() const {
    return Screen(flag->GetTransform().Position() + Vector3{0.3f, ConstructorFomationFlag::FlagHeight * 0.6f, 0});
  }
  // Presses the flag with a finger and drags it to a ground point, lifting it when asked.
  void DragFlag(int finger, Vector3 to, bool lift = true) {
    const Vector2 from = OnFlag(), end = Screen(to);
    Input::QueueDown(finger, from);
    Frames(15);
    for (int i = 1; i <= 10; ++i) {
      Input::QueueMove(finger, from + (end - from) * (static_cast<float>(i) / 10));
      Frames(1);
    }
    if (lift) Input::QueueUp(finger, end);
    Frames(2);
  }

  static constexpr Sim::EntityHandle kEntity{7, 1};
  static constexpr Vector3 kConstruction{0, 0, -20};
  static constexpr Vector3 kFlagStart{3, 0, -22};
  ConstructorFomationFlag* flag = nullptr;
  std::optional<Vector3> sent;
};

// The first release sets the rally point where the flag was dropped: no pull back towards the
// construction.
TEST_F(RallyFlagTest, TheFirstReleaseSetsTheFlagWhereItWasDropped) {
  const Vector3 drop{6, 0, -12};
  DragFlag(0, drop);
  ASSERT_TRUE(sent);
  EXPECT_NEAR(sent->x, drop.x, 0.05f);
  EXPECT_NEAR(sent->z, drop.z, 0.05f);
  EXPECT_EQ(sent->y, 0);
  EXPECT_NEAR(flag->GetTransform().Position().z, drop.z, 0.05f);
}

// A release nobody pressed the flag for sends nothing and leaves camera dragging as it is.
TEST_F(RallyFlagTest, AReleaseWithoutAPressDoesNothing) {
  routing->DoDeActive();  // as another control holding the camera would
  Input::QueueUp(0, OnFlag());
  Frames(2);
  EXPECT_FALSE(sent);
  EXPECT_FALSE(routing->IsActive);
  // A press off the flag holds nothing either.
  routing->DoActive();
  Input::QueueDown(0, Screen({-10, 0, -10}));
  Frames(15);
  Input::QueueUp(0, Screen({-10, 0, -10}));
  Frames(2);
  EXPECT_FALSE(sent);
  EXPECT_TRUE(routing->IsActive);
}

// While one finger holds the flag, another finger's moves and release leave it alone; camera
// dragging is off until the holding finger lets go.
TEST_F(RallyFlagTest, OnlyTheFingerThatPickedTheFlagMovesIt) {
  const Vector3 drop{-4, 0, -14};
  DragFlag(1, drop, false);
  EXPECT_TRUE(flag->isActive);
  EXPECT_FALSE(routing->IsActive);
  const Vector3 held = flag->GetTransform().Position();
  Input::QueueDown(2, Screen({8, 0, -8}));
  Frames(15);
  Input::QueueMove(2, Screen({10, 0, -4}));
  Frames(1);
  Input::QueueUp(2, Screen({10, 0, -4}));
  Frames(2);
  EXPECT_EQ(flag->GetTransform().Position(), held);
  EXPECT_FALSE(sent);
  EXPECT_TRUE(flag->isActive);
  Input::QueueUp(1, Screen(drop));
  Frames(2);
  ASSERT_TRUE(sent);
  EXPECT_NEAR(sent->x, drop.x, 0.05f);
  EXPECT_TRUE(routing->IsActive);
}

// A flag let go beyond the field's edges is set on them.
TEST_F(RallyFlagTest, AReleaseBeyondTheEdgesIsClampedToThem) {
  Input::QueueDown(0, OnFlag());
  Frames(2);
  ASSERT_TRUE(flag->isActive);
  flag->MoveTo({20, 0, -80});
  Input::QueueUp(0, OnFlag());
  Frames(2);
  ASSERT_TRUE(sent);
  EXPECT_FLOAT_EQ(sent->x, 15);
  EXPECT_FLOAT_EQ(sent->z, -70);
}

// Set on an enemy construction, the flag turns into an attack mark and the squad's point is
// pulled back from it by 1 + its radius, towards the own construction.
TEST_F(RallyFlagTest, AFlagSetOnAnEnemyConstructionStandsOffIt) {
  Engine::GameObject& camp = game->GetWorld().CreateObject("Camp");
  camp.GetTransform().localPosition = {0, 0, -8};
  auto& view = camp.AddComponent<EntityViewConstructor>();
  view.IsEnemyConstruct = true;
  view.ColliderRadius = 2;
  ConstructionViews::DicEnemyConstructor[{9, 1}] = &view;
  DragFlag(0, {0, 0, -8}, false);
  EXPECT_TRUE(flag->AttackState);
  EXPECT_FALSE(flag->flagContain->ActiveSelf());
  Input::QueueUp(0, Screen({0, 0, -8}));
  Frames(2);
  ASSERT_TRUE(sent);
  EXPECT_NEAR(sent->x, 0, 0.1f);
  EXPECT_NEAR(sent->z, -11, 0.1f);
  EXPECT_TRUE(flag->flagContain->ActiveSelf());
}

}  // namespace
