#pragma once

#include "app/battle/Toasts/BattleNotices.h"
#include "app/framework/GameManager.h"
#include "platform/engine/ui/UiBuilder.h"
#include "platform/tween/Tween.h"
#include "tests/app/framework/FrameworkFixture.h"

// The battle's notices on their canvas, without a battle; the game state is there but makes no
// start decision of its own.
class NoticesTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    RegisterBattleNotices();
    Engine::World& world = game->GetWorld();
    world.BeginBatch();
    manager = &world.CreateObject("Managers").AddComponent<GameManager>();
    manager->SetEnabled(false);
    // The field's gestures, without the touch layers they route.
    auto& input = world.CreateObject("Input").AddComponent<InputGestureManager>();
    input.SetEnabled(false);
    CreateBattleNotices(world, input);
    world.EndBatch();
    Frames(1);
  }
  void TearDown() override {
    Tween::KillAll();
    FrameworkTest::TearDown();
  }

  GameManager* manager = nullptr;
};
