/*
 * Runs the start of the game from an empty data directory to the tutorial scene. The same pixel is
 * read while the loading view is up and again after the switch, and the two colours must differ.
 * Both waits are bounded by a frame count, so a stuck start fails the checks instead of hanging.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/framework/FrontEnd.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/Observer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

namespace {

// The game as `fortline --headless` runs it on a fresh install: the logo, the
// loading screen, then the first scene (the tutorial).
TEST(FrontEndStartTest, LoadingScreenThenTheFirstScene) {
  Engine::Log::SetEcho(false);
  // The process id keeps runs that overlap from sharing a directory.
  const auto data = std::filesystem::temp_directory_path() / ("fortline-frontend-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  Engine::Application::SetPersistentDataPath(data.string());
  {
    // The inner block ends the game's life before the statics are reset and its data directory is
    // removed.
    Engine::Game game({.headless = true, .width = 640, .height = 360});
    std::string error;
    ASSERT_TRUE(game.Open(error)) << error;
    StartFrontEnd();
    // InstanceExists() comes first so that Instance() is only called once there is one.
    for (int f = 0; f < 300 && !(LoadingScene::InstanceExists() && LoadingScene::Instance()->LoadingObject.Exists());
         ++f)
      game.Frame();
    game.RunFrames(20);
    ASSERT_TRUE(LoadingScene::InstanceExists());
    EXPECT_TRUE(LoadingScene::Instance()->LoadingObject.Exists()) << "the loading view is up";
    const Engine::Color loading = game.ReadPixel(320, 20);
    int frames = 0;
    auto* scene = LoadingScene::Instance();
    // The scene type alone is not enough: loading must have ended and the view must have faded
    // before the pixel shows the scene.
    while (frames++ < 1200 &&
           !(scene->CurentScene == ESceneType::SCENE_TUTORIAL && !scene->IsLoading && !scene->LoadingObject->Fading)) {
      game.Frame();
    }
    game.Frame();
    EXPECT_EQ(scene->CurentScene, ESceneType::SCENE_TUTORIAL);
    EXPECT_NE(game.GetWorld().Find("Title"), nullptr);
    const Engine::Color menu = game.ReadPixel(320, 20);
    EXPECT_FALSE(loading == menu) << "the scene's background replaced the loading screen";
  }
  LoadingScene::ResetStatics();
  Observer::ClearObserverMenu();
  Engine::Application::SetPersistentDataPath("");
  std::filesystem::remove_all(data);
  Engine::Log::SetEcho(true);
}

}  // namespace
