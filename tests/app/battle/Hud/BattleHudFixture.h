#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/battle/BattleScene.h"
#include "app/battle/Camera/IngameCameraManager.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/GameFrontController.h"
#include "app/battle/Hud/GamePlayGui.h"
#include "app/battle/Hud/JoyGoldUpGradeGUI.h"
#include "app/battle/Sites/ConstructionManager.h"
#include "app/framework/FrontEnd.h"
#include "app/framework/GameManager.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/Observer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/sim/Frame.h"
#include "platform/tween/Tween.h"
#include "simulation/schema/GameController.h"
#include "simulation/schema/GameSchema.h"

// Campaign level 1 on a fresh profile, headless at 1280x720, played up to the moment the intro has
// flown and the HUD takes input; the player's actions are taps on what the screen shows.
class BattleHudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Log::SetEcho(false);
    data_ = std::filesystem::temp_directory_path() / ("fortline-hud-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data_);
    Engine::Application::SetPersistentDataPath(data_.string());
    GameManager::StartLevel = 0;
    game = std::make_unique<Engine::Game>(Engine::GameOptions{.headless = true, .width = 1280, .height = 720});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    StartFrontEnd();
    RegisterBattleScene();
    for (int f = 0; f < 3000 && !Ready(); ++f) game->Frame();
    ASSERT_TRUE(Ready()) << "the battle never came to the player";
  }
  void TearDown() override {
    game.reset();
    GameManager::StartLevel = -1;
    LoadingScene::ResetStatics();
    Observer::ClearObserverMenu();
    Tween::KillAll();
    Engine::Application::SetPersistentDataPath("");
    std::filesystem::remove_all(data_);
    Engine::Log::SetEcho(true);
  }

  static bool Ready() {
    return GamePlayGui::InstanceExists() && GamePlayGui::Instance()->isGamePlay && GamePlayGui::Instance()->JoyGold &&
           GamePlayGui::Instance()->JoyGold->CanBuy;
  }
  void Frames(int n) { game->RunFrames(n); }
  MyPlayerControl& Control() { return *MyPlayerControl::Instance(); }
  GamePlayGui& Hud() { return *GamePlayGui::Instance(); }
  const Sim::GameController& Game() { return Sim::GlobalGameController(*MyPlayerControl::CurrentFrame()); }

  // The centre of a shown element, in the engine's screen pixels (y up).
  static Engine::Vector2 CentreOf(const Engine::GameObject& element) {
    return element.GetComponent<Engine::RectTransform>()->ScreenRect().Center();
  }
  void Tap(Engine::Vector2 at) {
    Engine::Input::QueueTap(0, at);
    Frames(2);
  }
  void Tap(const Engine::GameObject& element) { Tap(CentreOf(element)); }
  // Builds the first entry of the build menu on build site `site`, as a player taps it, and
  // waits for the construction to stand.
  void Build(int site) {
    const Engine::Vector3 ground = ConstructionManager::s_ListBuildArena.at(site)->CacheTransform->Position();
    const Engine::Vector3 screen = IngameCameraManager::CameraIngame->WorldToScreenPoint(ground);
    Tap({screen.x, screen.y});
    Frames(10);
    Engine::GameObject* entry = game->GetWorld().Find("Entry0");
    ASSERT_NE(entry, nullptr) << "the build menu did not open";
    Tap(*entry);
    for (int f = 0; f < 900 && Game().MaxTroops == 0; ++f) Frames(1);
    ASSERT_GT(Game().MaxTroops, 0) << "the construction never stood";
  }

  std::unique_ptr<Engine::Game> game;

 private:
  std::filesystem::path data_;
};
