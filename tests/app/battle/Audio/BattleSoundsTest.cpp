/*
 * Plays a campaign battle through the real front end without a window and checks what was heard.
 * An audio observer stamps sound starts with the frame they happened in, and that log is what the
 * test reads for the music, the fight and the silence after leaving. Playing() complements the log
 * by asking the live sources, since a loop started long ago leaves no new entry.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/battle/BattleScene.h"
#include "app/battle/GameFrontController.h"
#include "app/framework/EventID.h"
#include "app/framework/FrontEnd.h"
#include "app/framework/GameManager.h"
#include "app/framework/Observer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Game.h"
#include "platform/engine/Preferences.h"
#include "platform/tasks/Runtime.h"
#include "platform/tween/Tween.h"

using namespace Engine;

namespace {

struct Heard {
  long long frame;
  PlayedSound sound;
};

// The whole front end headless, opened on a campaign battle as `fortline --level 7` opens it.
class BattleSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / "fortline-battle-sounds";
    std::filesystem::remove_all(dir);
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
    Application::SetPersistentDataPath((dir / "fortline").string());
    // Reloaded after the path changes, so preferences come from the emptied directory and not from
    // an earlier run.
    Preferences::Reload();
    game = std::make_unique<Game>(GameOptions{.headless = true, .width = 640, .height = 360});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    Audio::SetPlayObserver([this](const PlayedSound& s) { heard.push_back({game->FrameNumber(), s}); });
    // The level is counted from zero here, so 6 is the battle that --level 7 opens. It has to be
    // set before the front end starts.
    GameManager::StartLevel = 6;
    StartFrontEnd();
    RegisterBattleScene();
  }
  void TearDown() override {
    // The observer goes first because it reads game for the frame number, and game is null after
    // the reset.
    Audio::SetPlayObserver(nullptr);
    game.reset();
    GameManager::StartLevel = -1;
    Observer::ClearObserverMenu();
    Tween::KillAll();
    Tasks::Runtime::DestroyAll();
    std::filesystem::remove_all(dir);
  }
  // Runs until the battle's runner is going (at most `frames`); answers whether it is.
  bool RunUntilTheBattleRuns(int frames) {
    for (int i = 0; i < frames; ++i) {
      game->RunFrames(1);
      if (GameFrontController::InstanceExists() && GameFrontController::Instance()->Runner() &&
          GameFrontController::Instance()->Runner()->IsRunning())
        return true;
    }
    return false;
  }
  std::vector<const AudioSource*> Playing() const {
    std::vector<const AudioSource*> found;
    for (const GameObject* root : game->GetWorld().RootObjects())
      for (const auto* source : root->GetComponentsInChildren<AudioSource>(true))
        if (source->IsPlaying()) found.push_back(source);
    return found;
  }

  std::filesystem::path dir;
  std::unique_ptr<Game> game;
  std::vector<Heard> heard;
};

TEST_F(BattleSoundsTest, TheMusicStartsWithTheBattleAndNothingSoundsOnceTheBattleIsLeft) {
  ASSERT_TRUE(RunUntilTheBattleRuns(600)) << "the battle never started";
  game->RunFrames(30);
  const Heard* music = nullptr;
  // Without a break the last music start wins. The pointer leads into heard, which may reallocate
  // when another sound is logged, so it is used up before more frames run.
  for (const Heard& h : heard)
    if (h.sound.bus == AudioBus::Music) music = &h;
  ASSERT_NE(music, nullptr) << "the battle plays its map's music";
  EXPECT_EQ(music->sound.address, "audio/music/battle.wav");
  EXPECT_TRUE(music->sound.loop);
  game->RunFrames(90 * 60);  // the enemy reaches the base, whose archers shoot
  ASSERT_FALSE(Playing().empty()) << "the music still plays";
  int fieldSounds = 0;
  // Each positional sound adds 1 and each flat one 0, so music alone would leave the count at
  // zero.
  for (const Heard& h : heard) fieldSounds += h.sound.positional;
  EXPECT_GT(fieldSounds, 0) << "the fight was heard (arrows landing)";

  Observer::CallSignalsWithoutParam(EventID::BACKHOME);  // what the result and settings popups raise
  for (int i = 0; i < 600 && GameFrontController::InstanceExists(); ++i) game->RunFrames(1);
  ASSERT_FALSE(GameFrontController::InstanceExists()) << "the battle was left";
  // A sound started in this very frame still passes; one started in the next frame fails.
  const long long left = game->FrameNumber();
  game->RunFrames(120);
  for (const Heard& h : heard)
    EXPECT_LE(h.frame, left) << h.sound.address << " started at frame " << h.frame << ", after the battle was left";
  for (const AudioSource* source : Playing()) ADD_FAILURE() << source->Object().name << " still plays in the menu";
}

}  // namespace
