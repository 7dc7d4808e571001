#include "app/battle/Camera/CameraControllerTutorial.h"

#include <gtest/gtest.h>

#include "tests/app/battle/BattleCameraFixture.h"

using Engine::Input;
using Engine::Vector3;

namespace {

class TutorialCameraTest : public BattleCameraTest {
 protected:
  CameraController& MakeCamera(Engine::World& world) override {
    tutorial = &CreateBattleCamera<CameraControllerTutorial>(world);
    return *tutorial;
  }
  CameraControllerTutorial* tutorial = nullptr;
};

// The player pans only while a step allows it.
TEST_F(TutorialCameraTest, ManualPanOnlyWhenAllowed) {
  EnableInput();
  for (const bool allowed : {false, true}) {
    tutorial->IsCanControl = allowed;
    const Vector3 before = Rig();
    Drag(1, {640, 360}, {640, 150});
    EXPECT_EQ(Vector3::Distance(Rig(), before) > 1, allowed) << "allowed " << allowed;
  }
}

// A drag ends an active follow only while manual control is allowed.
TEST_F(TutorialCameraTest, ADragDropsTheFollowOnlyWhenControlIsAllowed) {
  EnableInput();
  Engine::GameObject& boss = game->GetWorld().CreateObject("Boss");
  boss.GetTransform().SetPosition({5, 0, 10});
  for (const bool allowed : {false, true}) {
    tutorial->IsCanControl = allowed;
    tutorial->SetFollowTarget(boss, 0.5f);
    Frames(40);
    ASSERT_TRUE(tutorial->isActiveFollow);
    Drag(1, {640, 360}, {600, 300});
    EXPECT_EQ(tutorial->isActiveFollow, !allowed) << "allowed " << allowed;
  }
}

// Lifting a finger finishes a pending scripted move at once.
TEST_F(TutorialCameraTest, LiftingAFingerFinishesAScriptedMove) {
  EnableInput();
  const Vector3 to{-8, 0, 12};
  tutorial->MoveToTarget(to, 3, 1);
  Input::QueueTap(1, {640, 360});
  Frames(3);
  EXPECT_EQ(Rig(), to);
  EXPECT_FALSE(tutorial->MoveTween.IsActive());
}

}  // namespace
