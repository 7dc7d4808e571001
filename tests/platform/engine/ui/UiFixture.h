#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UiBuilder.h"

// A headless game at 1280x720 with one canvas of the same reference size
// (one canvas unit is one pixel), driven by queued fingers as a player would.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<Engine::Game>(Engine::GameOptions{.headless = true, .width = 1280, .height = 720});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    canvas = &game->GetWorld().CreateObject("Canvas");
    Engine::CreateCanvas(*canvas, {1280, 720}, 0, 0);
  }
  void TearDown() override {
    game.reset();
    Engine::Time::SetTimeScale(1);
  }

  // A press at `from`, moves in steps to `to` over frames, and a release there.
  void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 8) {
    Engine::Input::QueueDown(0, from);
    game->RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
      Engine::Input::QueueMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      game->RunFrames(1);
    }
    Engine::Input::QueueUp(0, to);
    game->RunFrames(1);
  }
  void Tap(Engine::Vector2 at) {
    Engine::Input::QueueTap(0, at);
    game->RunFrames(3);
  }
  static Engine::Rect ScreenRectOf(Engine::GameObject& o) {
    return o.GetComponent<Engine::RectTransform>()->ScreenRect();
  }

  std::unique_ptr<Engine::Game> game;
  Engine::GameObject* canvas = nullptr;
};
