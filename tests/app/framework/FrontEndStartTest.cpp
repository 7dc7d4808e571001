#include <gtest/gtest.h>

#include "app/framework/FrontEnd.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/Observer.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

namespace {

// The game as `fortline --headless` runs it: the loading screen, then the menu.
TEST(FrontEndStartTest, LoadingScreenThenTheMenu) {
  Engine::Log::SetEcho(false);
  {
    Engine::Game game({.headless = true, .width = 640, .height = 360});
    std::string error;
    ASSERT_TRUE(game.Open(error)) << error;
    StartFrontEnd();
    game.RunFrames(20);
    ASSERT_TRUE(LoadingScene::InstanceExists());
    EXPECT_TRUE(LoadingScene::Instance()->LoadingObject.Exists()) << "the loading view is up";
    const Engine::Color loading = game.ReadPixel(320, 20);
    int frames = 0;
    auto* scene = LoadingScene::Instance();
    while (frames++ < 1200 && !(scene->CurentScene == ESceneType::SCENE_MENU && !scene->IsLoading &&
                                !scene->LoadingObject->Fading)) {
      game.Frame();
    }
    game.Frame();
    EXPECT_EQ(scene->CurentScene, ESceneType::SCENE_MENU);
    EXPECT_NE(game.GetWorld().Find("Title"), nullptr);
    const Engine::Color menu = game.ReadPixel(320, 20);
    EXPECT_FALSE(loading == menu) << "the menu's background replaced the loading screen";
  }
  LoadingScene::ResetStatics();
  Observer::ClearObserverMenu();
  Engine::Log::SetEcho(true);
}

}  // namespace
