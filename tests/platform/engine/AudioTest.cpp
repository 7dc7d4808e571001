#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Game.h"
#include "platform/engine/Preferences.h"

using namespace Engine;

namespace {

// A battle-like view: the camera hangs 20 up and 20 back, looking down at 45
// degrees at the field's origin, on a 640x360 headless screen.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("fortline-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    Application::SetPersistentDataPath(dir.string());
    Preferences::Reload();
    game = std::make_unique<Game>(GameOptions{.headless = true, .width = 640, .height = 360});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    GameObject& view = game->GetWorld().CreateObject("Camera");
    view.GetTransform().SetPosition({0, 20, -20});
    view.GetTransform().SetRotation(Quaternion::LookRotation({0, -1, 1}));
    camera = &view.AddComponent<Camera>();
    view.AddComponent<AudioListener>();
    clip = std::make_shared<AudioClip>(nullptr, 1.0f);
    clip->SetAddress("audio/battle/sword-hit.wav");
    Audio::SetPlayObserver([this](const PlayedSound& s) { played.push_back(s); });
  }
  void TearDown() override {
    Audio::SetPlayObserver(nullptr);
    game.reset();
    Application::SetPersistentDataPath("");
    Preferences::Reload();
    std::filesystem::remove_all(dir);
  }

  // The ground point that shows at screen x on the middle row.
  Vector3 GroundAtScreenX(float x) const {
    const Ray ray = camera->ScreenPointToRay({x, 180});
    return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
  }

  std::filesystem::path dir;
  std::unique_ptr<Game> game;
  Camera* camera = nullptr;
  std::shared_ptr<AudioClip> clip;
  std::vector<PlayedSound> played;
};

TEST_F(AudioTest, ASoundPansByWhereItShowsOnScreen) {
  struct Case {
    float screenX, left, right;
  };
  // The near ear stays full; the far one falls; the screen's edge is not one ear alone.
  const Case cases[] = {{0, 1, 0.221f}, {160, 1, 0.642f}, {320, 1, 1}, {480, 0.642f, 1}, {640, 0.221f, 1}};
  for (const Case& c : cases) {
    const Hearing h = Audio::HearingAt(GroundAtScreenX(c.screenX), 6, 60);
    EXPECT_NEAR(h.left, c.left, 0.01f) << "screen x " << c.screenX;
    EXPECT_NEAR(h.right, c.right, 0.01f) << "screen x " << c.screenX;
  }
  // A point sound on the left is reported so even though headless plays nothing.
  AudioSource::PlayClipAtPoint(clip, GroundAtScreenX(40));
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].address, "audio/battle/sword-hit.wav");
  EXPECT_TRUE(played[0].positional);
  EXPECT_GT(played[0].left, played[0].right + 0.5f);
}

TEST_F(AudioTest, LoudnessFallsSmoothlyWithDistanceFromTheGroundFocus) {
  struct Case {
    float distance, gain;
  };
  const Case cases[] = {{0, 1}, {6, 1}, {19.5f, 0.844f}, {33, 0.5f}, {46.5f, 0.156f}, {60, 0}, {90, 0}};
  for (const Case& c : cases) {
    // Along the field from the point under the view's centre, not from the camera 28 units up.
    const Hearing h = Audio::HearingAt({c.distance, 0, 0}, 6, 60);
    EXPECT_NEAR(h.distance, c.distance, 0.01f);
    EXPECT_NEAR(h.gain, c.gain, 0.01f) << "at " << c.distance;
  }
  for (float d = 6; d < 60; d += 0.5f) EXPECT_LT(Audio::Falloff(d + 0.5f, 6, 60), Audio::Falloff(d, 6, 60));

  // A source blends between flat and positional.
  GameObject& far = game->GetWorld().CreateObject("Far");
  far.GetTransform().SetPosition({33, 0, 0});
  auto& source = far.AddComponent<AudioSource>();
  source.clip = clip;
  source.volume = 0.8f;
  source.spatialBlend = 0.5f;
  EXPECT_NEAR(source.EffectiveVolume(), 0.8f * 0.75f, 0.01f);
  source.spatialBlend = 0;
  EXPECT_NEAR(source.EffectiveVolume(), 0.8f, 0.01f);
  EXPECT_EQ(source.Heard().left, 1);
  EXPECT_EQ(source.Heard().right, 1);
}

TEST_F(AudioTest, BusVolumesAreKeptAcrossARestartAndScaleWhatStarts) {
  EXPECT_EQ(Audio::Volume(AudioBus::Music), 1);
  Audio::SetVolume(AudioBus::Music, 0.3f);
  Audio::SetVolume(AudioBus::Sound, 1.7f);  // held to 0..1
  Preferences::Reload();                    // as after a restart
  EXPECT_FLOAT_EQ(Audio::Volume(AudioBus::Music), 0.3f);
  EXPECT_FLOAT_EQ(Audio::Volume(AudioBus::Sound), 1);
  Audio::SetVolume(AudioBus::Sound, 0.5f);

  GameObject& player = game->GetWorld().CreateObject("Music");
  auto& music = player.AddComponent<AudioSource>();
  music.clip = clip;
  music.bus = AudioBus::Music;
  music.loop = true;
  music.Play();
  music.PlayOneShot(clip, 0.8f);  // one-shots are sounds, whatever the source's bus
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].bus, AudioBus::Music);
  EXPECT_TRUE(played[0].loop);
  EXPECT_NEAR(played[0].volume, 0.3f, 1e-4f);
  EXPECT_EQ(played[1].bus, AudioBus::Sound);
  EXPECT_NEAR(played[1].volume, 0.4f, 1e-4f);
  EXPECT_NEAR(music.EffectiveVolume(), 0.3f, 1e-4f);
}

TEST_F(AudioTest, WithADeviceAClipPlaysPannedAndStopsWhenAsked) {
  Audio::Open(false);
  if (Audio::IsSilent()) GTEST_SKIP() << "no audio device here (set SDL_AUDIODRIVER=dummy)";
  auto music = AudioClip::FromFile(std::string(FORTLINE_BINARY_DIR) + "/generated-content/audio/music/home.wav");
  music->SetAddress("audio/music/home.wav");
  GameObject& band = game->GetWorld().CreateObject("Band");
  band.GetTransform().SetPosition(GroundAtScreenX(600));
  auto& source = band.AddComponent<AudioSource>();
  source.clip = music;
  source.bus = AudioBus::Music;
  source.spatialBlend = 1;
  source.Play();
  music.reset();  // the source and its channel keep the clip alive
  Audio::Tick();
  EXPECT_TRUE(source.IsPlaying());
  ASSERT_EQ(played.size(), 1u);
  EXPECT_LT(played[0].left, played[0].right);
  Audio::SetVolume(AudioBus::Music, 0.5f);
  EXPECT_NEAR(source.EffectiveVolume(), 0.5f * source.Heard().gain, 1e-4f);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
