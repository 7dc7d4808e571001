/*
 * Drives the in-game audio manager with fake clips and compares what it starts with what it
 * should. SetUp registers the loader, fills the sound tables and installs the observer once, then
 * MakeScene builds a fresh game and manager around that same config. A request is followed by a
 * few frames so its clip can load, and only then does a test read the log through Played and Last.
 * The log outlives a scene, so tests that count again after a change clear it first.
 */
#include "app/battle/Audio/IngameAudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Game.h"
#include "platform/engine/Preferences.h"
#include "platform/tasks/Runtime.h"

using namespace Engine;

namespace {

// A headless scene with the audio manager, its tables pointing at made-up clips that load a
// frame after they are asked for, and every sound that starts written down.
class IngameAudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so two tests of this fixture never share stored
    // preferences.
    dir = std::filesystem::temp_directory_path() /
          ("fortline-ingame-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    Application::SetPersistentDataPath(dir.string());
    Preferences::Reload();
    Assets::RegisterLoader("test-clip", [](const std::string& address, const ManifestEntry&) {
      auto clip = std::make_shared<AudioClip>(nullptr, 2.0f);
      clip->SetAddress(address);
      return clip;
    });
    for (const char* address : {"test/music", "test/click", "test/loop", "test/once"})
      Assets::AddEntry(address, ManifestEntry{"test-clip", {}});
    config.arrayMusicBG = {{"test/music", MusicBGType::InGame_Orc}};
    config.arrayAudioUI = {{"test/click", UIAudioType::ClickUI}};
    // Row 0 is the looping sound; the holder test swaps its clip by that index, so the order
    // matters.
    config.arrayGeneral3DAudioIngame = {{Ingame3DGeneralSoundType::CONSTRUCTOR_BURNING, "test/loop", true},
                                        {Ingame3DGeneralSoundType::CONSTRUCTOR_DESTROYING, "test/once", false}};
    Audio::SetPlayObserver([this](const PlayedSound& s) { played.push_back(s); });
    MakeScene();
  }
  void TearDown() override {
    // The manager holds a pointer to config, a member declared after game and so destroyed before
    // it. Resetting game here ends the manager while config still exists.
    game.reset();
    Audio::SetPlayObserver(nullptr);
    Tasks::Runtime::DestroyAll();
    Preferences::DeleteAll();
    std::filesystem::remove_all(dir);
  }
  // A scene of its own, as a scene change (or a restart) would make one.
  void MakeScene() {
    // Assigning the new game directly would build it while the old one was still alive. From here
    // until they are set again below, audio and holder point at destroyed objects.
    game.reset();
    game = std::make_unique<Game>(GameOptions{.headless = true, .width = 320, .height = 180});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    audio = &game->GetWorld().CreateObject("Audio").AddComponent<IngameAudioManager>();
    audio->Config = &config;
    holder = &game->GetWorld().CreateObject("Holder");
    game->RunFrames(1);
  }
  // Counts starts, not sounds still playing: a clip that loops for many frames counts once.
  int Played(const std::string& clip) const {
    int n = 0;
    for (const PlayedSound& s : played) n += s.address == clip;
    return n;
  }
  // Searches from the newest entry back. The pointer is good only until played grows or is
  // cleared, so callers ask again after running frames.
  const PlayedSound* Last(const std::string& clip) const {
    for (auto it = played.rbegin(); it != played.rend(); ++it)
      if (it->address == clip) return &*it;
    return nullptr;
  }

  std::filesystem::path dir;
  std::unique_ptr<Game> game;
  SoundConfig config;
  IngameAudioManager* audio = nullptr;
  GameObject* holder = nullptr;
  std::vector<PlayedSound> played;
};

// The risk is a clip that finishes loading after its holder has gone and then starts with nobody
// left to stop it. The cases cross the ways a holder can go with the moment it goes.
TEST_F(IngameAudioManagerTest, AHolderSoundEndsWithItsHolderEvenWhileItsClipStillLoads) {
  struct Case {
    const char* what;
    int framesBefore;  // 0: the holder goes while the clip still loads
    bool destroy;      // the holder is destroyed rather than told to stop its sound
    bool hide;         // the holder goes back into its pool (hidden) without a word
  };
  for (const Case& c :
       {Case{"despawned while loading", 0, false, false}, Case{"destroyed while loading", 0, true, false},
        Case{"hidden while loading", 0, false, true}, Case{"despawned while looping", 3, false, false},
        Case{"hidden while looping", 3, false, true}}) {
    played.clear();
    MakeScene();
    // A clip of its own, not loaded yet (loaded clips are kept for the next asker).
    const std::string clip = std::string("test/loop ") + c.what;
    Assets::AddEntry(clip, ManifestEntry{"test-clip", {}});
    // config belongs to the fixture, so this change lasts into the next case, which overwrites it
    // with its own clip.
    config.arrayGeneral3DAudioIngame[0].Audio = clip;
    audio->PlayRead3DSound(*holder, {1, 0, 2}, Ingame3DGeneralSoundType::CONSTRUCTOR_BURNING);
    EXPECT_TRUE(audio->HasHolderSound(*holder)) << c.what << ": the holder owns its sound from the start";
    // With 0 no frame runs, so the clip is still loading and the expected count below is 0; with 3
    // it has started once.
    game->RunFrames(c.framesBefore);
    EXPECT_EQ(Played(clip), c.framesBefore > 0 ? 1 : 0) << c.what;
    if (c.destroy) {
      game->GetWorld().Destroy(*holder);
    } else if (c.hide) {
      holder->SetActive(false);
    } else {
      audio->DespawnAudioSource(*holder);
    }
    // Longer than the one frame a clip takes to load, so a late start would show up in the count.
    game->RunFrames(5);
    EXPECT_EQ(Played(clip), c.framesBefore > 0 ? 1 : 0) << c.what << ": nothing starts once the holder went";
    EXPECT_EQ(audio->HolderSoundCount(), 0) << c.what;
    for (const auto* source : audio->Object().GetComponentsInChildren<AudioSource>(true))
      EXPECT_FALSE(source->IsPlaying()) << c.what << ": " << source->Object().name << " still plays";
  }
}

TEST_F(IngameAudioManagerTest, OneSoundPerHolderUntilItIsStopped) {
  audio->PlayRead3DSound(*holder, {}, Ingame3DGeneralSoundType::CONSTRUCTOR_BURNING);
  // The second request comes before the first clip has loaded, so it is the claim on the holder,
  // not an audible sound, that turns it away.
  audio->PlayRead3DSound(*holder, {}, Ingame3DGeneralSoundType::CONSTRUCTOR_DESTROYING);
  game->RunFrames(3);
  EXPECT_EQ(Played("test/loop"), 1);
  EXPECT_EQ(Played("test/once"), 0) << "the holder had a sound already";
  ASSERT_NE(Last("test/loop"), nullptr);
  EXPECT_TRUE(Last("test/loop")->loop);
  EXPECT_TRUE(Last("test/loop")->positional);
  // Stopping frees the holder at once: the next request follows without a frame in between.
  audio->DespawnAudioSource(*holder);
  audio->PlayRead3DSound(*holder, {}, Ingame3DGeneralSoundType::CONSTRUCTOR_DESTROYING);
  game->RunFrames(3);
  EXPECT_EQ(Played("test/once"), 1) << "a holder can sound again once stopped";
  EXPECT_FALSE(Last("test/once")->loop);
}

TEST_F(IngameAudioManagerTest, InterfaceSoundsFollowTheSoundVolumeAloneAndBothVolumesOutliveTheScene) {
  audio->ChangeVolumMusic(0);
  audio->ChangeVolumSound(0.5f);
  audio->PlaySoundUIByType(UIAudioType::ClickUI);
  audio->PlayMusicBackGroundByType(MusicBGType::InGame_Orc);
  game->RunFrames(3);
  ASSERT_NE(Last("test/click"), nullptr) << "muted music leaves the interface heard";
  EXPECT_FLOAT_EQ(Last("test/click")->volume, 0.5f);
  EXPECT_EQ(Last("test/click")->bus, AudioBus::Sound);
  ASSERT_NE(Last("test/music"), nullptr);
  EXPECT_EQ(Last("test/music")->bus, AudioBus::Music);
  // Music at volume 0 still starts, only silently, unlike interface sounds, which are not started
  // at all.
  EXPECT_FLOAT_EQ(Last("test/music")->volume, 0);

  Preferences::Reload();  // a restart reads the stored preferences again
  MakeScene();
  EXPECT_FLOAT_EQ(IngameAudioManager::CurVolumeMusic(), 0);
  EXPECT_FLOAT_EQ(IngameAudioManager::CurVolumeSound(), 0.5f);
  audio->PlaySoundUIByType(UIAudioType::ClickUI);
  game->RunFrames(3);
  EXPECT_FLOAT_EQ(Last("test/click")->volume, 0.5f) << "the next scene keeps the volumes";

  // Clicks from the earlier steps are still in the log and would spoil the zero count below.
  played.clear();
  audio->ChangeVolumSound(0);
  // Full music volume shows that it cannot make up for a sound volume of 0.
  audio->ChangeVolumMusic(1);
  audio->PlaySoundUIByType(UIAudioType::ClickUI);
  game->RunFrames(3);
  EXPECT_EQ(Played("test/click"), 0) << "at sound volume 0 interface sounds are skipped";
}

TEST_F(IngameAudioManagerTest, MusicKeepsPlayingForNoKindAndStopsForAKindWithoutARow) {
  audio->PlayMusicBackGroundByType(MusicBGType::InGame_Orc);
  game->RunFrames(3);
  ASSERT_TRUE(audio->MusicSource().IsPlaying());
  EXPECT_TRUE(audio->MusicSource().loop);
  // None leaves the current track alone, while Home, which has no row in the music table, stops
  // it.
  audio->PlayMusicBackGroundByType(MusicBGType::None);
  game->RunFrames(1);
  EXPECT_TRUE(audio->MusicSource().IsPlaying());
  audio->PlayMusicBackGroundByType(MusicBGType::Home);
  game->RunFrames(3);
  EXPECT_FALSE(audio->MusicSource().IsPlaying());
}

}  // namespace
