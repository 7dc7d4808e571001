#include "app/battle/Sites/ProgressBuildConstrucManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Game.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UiBuilder.h"
#include "platform/tween/Tween.h"

namespace {

// Bars on a canvas of a headless game at 60 frames a second.
class ProgressBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Time::Reset();
    game = std::make_unique<Engine::Game>(Engine::GameOptions{.headless = true, .width = 1280, .height = 720});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    Engine::GameObject& canvas = game->GetWorld().CreateObject("Canvas");
    Engine::CreateCanvas(canvas, {1280, 720}, 0.5f, 0);
    bars = &ProgressBuildConstrucManager::Create(canvas);
    game->RunFrames(1);
  }
  void TearDown() override {
    game.reset();
    Tween::KillAll();
  }
  std::unique_ptr<Engine::Game> game;
  ProgressBuildConstrucManager* bars = nullptr;
};

// A 3-second build is full after 3 seconds and only then asks for its construction; two builds
// started one after the other fill side by side, each ending with its own callback.
TEST_F(ProgressBarsTest, EachBarFillsOverItsTimeAndEndsWithItsOwnCallback) {
  int first = 0, second = 0;
  bars->ActiveProgressBuildConstruct({0, 0, -20}, 3, [&first] { ++first; });
  game->RunFrames(60);
  bars->ActiveProgressBuildConstruct({9, 0, -22}, 3, [&second] { ++second; });
  EXPECT_EQ(bars->countProgressBuildConstruct, 2);
  game->RunFrames(60);
  EXPECT_NEAR(bars->ProgressesBuildConstruct[0]->ProgressFill->fillAmount, 2.0f / 3, 0.02f);
  EXPECT_NEAR(bars->ProgressesBuildConstruct[1]->ProgressFill->fillAmount, 1.0f / 3, 0.02f);
  game->RunFrames(58);
  EXPECT_EQ(first, 0);
  game->RunFrames(4);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(bars->countProgressBuildConstruct, 1);
  game->RunFrames(60);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(bars->countProgressBuildConstruct, 0);
}

}  // namespace
