#include "app/battle/FrontConstains.h"

#include <gtest/gtest.h>

#include "app/battle/Camera/IngameCameraManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

using Engine::Vector3;

namespace {

class FrontConstainsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Screen::SetSize(1280, 720);
    camera = &world.CreateObject("Camera").AddComponent<Engine::Camera>();
    IngameCameraManager::CameraIngame = camera;
  }
  void TearDown() override { IngameCameraManager::CameraIngame = {}; }
  void Place(Vector3 position, float pitch) {
    camera->GetTransform().SetPosition(position);
    camera->GetTransform().SetRotation(Engine::Quaternion::Euler(pitch, 0, 0));
  }

  Engine::World world;
  Engine::Camera* camera = nullptr;
};

// Every ground point answered lies on y = 0 and projects back onto the
// screen point it was asked for, whatever the camera's height and tilt.
TEST_F(FrontConstainsTest, GroundPointsLieOnTheGroundUnderTheScreenPoint) {
  struct Case {
    Vector3 position;
    float pitch;
  } const cases[] = {{{0, 34, -30}, 50}, {{5, 80, 10}, 89}, {{-3, 2, 0}, 30}, {{0, 10, 0}, 20}};
  for (const Case& c : cases) {
    Place(c.position, c.pitch);
    for (const Vector3 s : {Vector3{640, 360, 0}, Vector3{0, 0, 0}, Vector3{1280, 200, 5}}) {
      const auto g = FrontConstains::GetWorldPosFromScreenPos(s, *camera);
      ASSERT_TRUE(g) << "pitch " << c.pitch;
      EXPECT_EQ(g->y, 0);
      const Vector3 back = camera->WorldToScreenPoint(*g);
      EXPECT_NEAR(back.x, s.x, 0.5f);
      EXPECT_NEAR(back.y, s.y, 0.5f);
      EXPECT_GT(back.z, 0) << "the point must lie in front of the camera";
    }
  }
}

// A ray level with the ground or rising never meets it ahead of the camera,
// nor does any ray from under the ground: no point, rather than a division
// by zero or a point behind.
TEST_F(FrontConstainsTest, RaysThatNeverComeDownToTheGroundAnswerNoPoint) {
  struct Case {
    Vector3 position;
    float pitch;
    Vector3 screen;
  } const cases[] = {
      {{0, 10, 0}, 0, {640, 360, 0}},   // level: parallel to the ground
      {{0, 10, 0}, 0, {640, 700, 0}},   // above the horizon
      {{0, 10, 0}, -40, {640, 0, 0}},   // looking up
      {{0, 10, 0}, 10, {640, 720, 0}},  // the top of a shallow view, over the horizon
      {{0, -5, 0}, 50, {640, 360, 0}},  // under the ground
  };
  for (const Case& c : cases) {
    Place(c.position, c.pitch);
    EXPECT_FALSE(FrontConstains::GetWorldPosFromScreenPos(c.screen, *camera))
        << "pitch " << c.pitch << " screen y " << c.screen.y;
  }
}

// On screen means strictly inside the view and in front of the camera: the
// edges are off screen, and a point behind the camera - whose projection
// lands mirrored inside the frame - is not on screen.
TEST_F(FrontConstainsTest, OnScreenIsStrictlyInsideAndInFront) {
  Place({0, 0, 0}, 0);
  const auto at = [&](float vx, float vy, float depth) {
    const Engine::Ray r = camera->ViewportPointToRay({vx, vy});
    return r.origin + r.direction * depth;
  };
  EXPECT_TRUE(FrontConstains::CheckPosInScreen(at(0.5f, 0.5f, 10)));
  EXPECT_TRUE(FrontConstains::CheckPosInScreen(at(0.99f, 0.01f, 10)));
  EXPECT_FALSE(FrontConstains::CheckPosInScreen(at(0, 0.5f, 10)));
  EXPECT_FALSE(FrontConstains::CheckPosInScreen(at(0.5f, 1, 10)));
  EXPECT_FALSE(FrontConstains::CheckPosInScreen(at(1, 0.5f, 10)));
  EXPECT_FALSE(FrontConstains::CheckPosInScreen({0.5f, 0.3f, -10}));  // behind, projecting inside
  IngameCameraManager::CameraIngame = {};
  EXPECT_FALSE(FrontConstains::CheckPosInScreen(at(0.5f, 0.5f, 10))) << "no battle camera, nothing on screen";
}

TEST_F(FrontConstainsTest, LayerNamesNameTheBattleLayers) {
  EXPECT_EQ(FrontConstains::LayerConstructor, FrontConstains::C_LayerConstructor);
  EXPECT_EQ(FrontConstains::LayerBuildArena, FrontConstains::C_LayerBuildArena);
  EXPECT_EQ(FrontConstains::LayerOf("Ground"), FrontConstains::C_LayerGround);
  EXPECT_EQ(FrontConstains::LayerOf("Water"), -1);
}

}  // namespace
