/*
 * Gives each test a fresh headless game whose time moves only with the frames the test runs. SetUp
 * attaches the log listener before the game is created, so start-up lines are kept too. TearDown
 * destroys the game first, then clears the static state that would leak into the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/framework/LoadingScene.h"
#include "app/framework/Observer.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/StandardLoaders.h"
#include "platform/engine/Time.h"

// A headless frame loop without a window: real scenes, the fixed step,
// every log line kept for the test to read.
class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Time::Reset();
    Engine::LoadGameManifest();
    Engine::Log::SetEcho(false);
    Engine::Log::SetListener([this](Engine::LogLevel level, const std::string& line) {
      lines.push_back(line);
      if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    game = std::make_unique<Engine::Game>(Engine::GameOptions{.headless = true, .width = 1280, .height = 720});
    Engine::GameObject& loader = game->GetWorld().CreateObject("CatalogLoadManager");
    loader.AddComponent<CatalogLoadManager>();
    // Without this, a scene switch would destroy the catalog loader with the old scene.
    game->GetWorld().KeepAcrossScenes(loader);
  }
  void TearDown() override {
    game.reset();
    LoadingScene::ResetStatics();
    Observer::ClearObserverMenu();
    Engine::Time::SetTimeScale(1);
    // The listener captures this fixture, so it must be gone before the fixture is.
    Engine::Log::SetListener(nullptr);
    Engine::Log::SetEcho(true);
  }
  void Frames(int n) { game->RunFrames(n); }
  bool Logged(const std::string& text) const {
    for (const auto& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // The condition is checked before each frame, so one that already holds returns 0 and runs none.
  // Reaching the limit records a failure but does not stop the test.
  template <class Pred>
  int FramesUntil(Pred pred, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (pred()) return i;
      game->Frame();
    }
    ADD_FAILURE() << "condition not reached in " << limit << " frames";
    return limit;
  }

  std::unique_ptr<Engine::Game> game;
  std::vector<std::string> lines;
  std::vector<std::string> errors;
};
