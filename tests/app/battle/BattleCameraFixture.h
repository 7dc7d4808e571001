#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/battle/Camera/BattleCameraRig.h"
#include "app/battle/Camera/IngameCameraManager.h"
#include "app/battle/FrontConstains.h"
#include "app/battle/Input/InputGestureManager.h"
#include "app/framework/Observer.h"
#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"

// Calls the camera's frame operations, as the battle scene controller does.
class CameraDriver : public Engine::Component {
 public:
  Engine::Ref<CameraController> camera;

 protected:
  void OnUpdate() override { camera->DoUpdate(); }
  void OnLateUpdate() override { camera->DoLateUpdate(); }
};

// A headless 1280x720 battle camera over an 80 x 96 campaign ground, with
// the touch layers on the engine's input; input is scripted as a player's.
class BattleCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Time::Reset();
    game = std::make_unique<Engine::Game>(Engine::GameOptions{.headless = true, .width = 1280, .height = 720});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    Engine::World& world = game->GetWorld();
    camera = &MakeCamera(world);
    world.BeginBatch();
    Engine::GameObject& managers = world.CreateObject("BattleInput");
    managers.AddComponent<CameraDriver>().camera = camera;
    managers.AddComponent<IngameCameraManager>().CameraMoveHandle = camera;
    pointer = &managers.AddComponent<PointerInputManager>();
    gestures = &managers.AddComponent<GestureController>();
    gestures->inputManager = pointer;
    routing = &managers.AddComponent<InputGestureManager>();
    routing->gestureController = gestures;
    routing->cameraMove = camera;
    world.EndBatch();
    Frames(1);
  }
  void TearDown() override {
    game.reset();
    Observer::ClearObserverMenu();
    Tween::KillAll();
  }
  virtual CameraController& MakeCamera(Engine::World& world) { return CreateBattleCamera(world); }
  void Frames(int n) { game->RunFrames(n); }
  // What the intro's end switches on.
  void EnableInput() {
    Observer::CallSignalsWithoutParam(EventID::_0_INPUTTAP);
    Observer::CallSignalsWithoutParam(EventID::_0_INPUTDRAG);
  }
  // A finger (or the mouse, finger 0) held, then moved in even steps over `frames` frames.
  void Drag(int finger, Engine::Vector2 from, Engine::Vector2 to, int frames = 30, bool lift = true) {
    Engine::Input::QueueDown(finger, from);
    Frames(15);  // past the press time before moves count as a drag
    for (int i = 1; i <= frames; ++i) {
      Engine::Input::QueueMove(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      Frames(1);
    }
    if (lift) Engine::Input::QueueUp(finger, to);
    Frames(60);
  }
  Engine::Vector3 Rig() const { return camera->cacheTransform->Position(); }
  float Fov() const { return camera->GameCamera->fieldOfView; }
  // Whether every corner of the screen looks at the ground area.
  bool ViewOnGround() const {
    const Engine::Rect area = camera->GroundArea;
    for (const Engine::Vector3 corner : {Engine::Vector3{0, 0, 0}, Engine::Vector3{1280, 0, 0},
                                         Engine::Vector3{0, 720, 0}, Engine::Vector3{1280, 720, 0}}) {
      const auto g = FrontConstains::GetWorldPosFromScreenPos(corner, *camera->GameCamera);
      const float slack = 0.05f;
      if (!g || g->x < area.x - slack || g->x > area.xMax() + slack || g->z < area.y - slack ||
          g->z > area.yMax() + slack)
        return false;
    }
    return true;
  }

  std::unique_ptr<Engine::Game> game;
  CameraController* camera = nullptr;
  PointerInputManager* pointer = nullptr;
  GestureController* gestures = nullptr;
  InputGestureManager* routing = nullptr;
};
