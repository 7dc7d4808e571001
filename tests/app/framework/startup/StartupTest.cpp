// The road from the first frame to the first scene, headless: logo, loading
// scene, managers object, and GameManager's choice of the tutorial or the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "app/framework/Clock.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/DataStore/SaveLibrary.h"
#include "app/framework/FrontEnd.h"
#include "app/framework/GameManager.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/LogoSplash.h"
#include "platform/engine/Application.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Preferences.h"
#include "platform/nrbf/Model.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t Day = 86400;
constexpr int64_t Today = 20814;  // 2026-12-27
// 20814 * 86400 + 43200 = 1798372800; whole division by Day gives 20814 again, the form in which
// CurDay is kept.
constexpr int64_t Noon = Today * Day + 12 * 3600;

// Start passes this through a pipe as raw bytes, so it must stay trivially copyable: no strings,
// vectors or pointers. The defaults describe a run that got nowhere; with mode at Conquer, the
// BattleGround expectation cannot pass unless GameManager supplied the value.
struct Outcome {
  ESceneType scene = ESceneType::NONE;
  bool newDay = false;
  MapMode mode = MapMode::Conquer;
  bool storesBeforeFirstFrame = false;
};

class Startup : public ::testing::Test {
 public:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / ("fortline-start-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    Engine::Application::SetPersistentDataPath(dir.string());
    // The reload follows the change of path, here and in TearDown, so that preferences held from
    // one test's folder do not carry over into the next.
    Engine::Preferences::Reload();
    Engine::Log::SetEcho(false);
    Clock::SetSource([this] { return now; });
  }
  void TearDown() override {
    Clock::SetSource({});
    Engine::Log::SetEcho(true);
    Engine::Application::SetPersistentDataPath("");
    Engine::Preferences::Reload();
    fs::remove_all(dir);
  }

  // Runs the game from its first frame until the first scene switch has
  // ended, in a child process so that every start is a fresh run.
  Outcome Start() {
    // The child inherits the fixture as it is at the fork, including dir, now and the clock
    // source. Whatever it changes in memory is lost to the parent: results come back through the
    // pipe or as files in dir.
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      close(channel[0]);
      const Outcome o = Run();
      // _exit skips the destructors and exit handlers copied from the parent, so the child does
      // not tear down the fixture or report test results of its own. A short write becomes exit
      // code 1.
      _exit(write(channel[1], &o, sizeof o) == sizeof o ? 0 : 1);
    }
    // The parent must give up its own write end: if the child dies before writing, read then
    // returns 0 instead of waiting forever.
    close(channel[1]);
    Outcome o;
    const bool got = read(channel[0], &o, sizeof o) == sizeof o;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Both the full result and a clean exit are required, so a crash after the write fails the
    // test too.
    EXPECT_TRUE(got && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game run failed";
    return o;
  }

  Outcome Run() {
    LoadingScene::ResetStatics();
    Engine::GameOptions options;
    options.headless = true;
    options.width = 320;
    options.height = 240;
    Engine::Game game(options);
    std::string error;
    // A failed Open returns the default Outcome, whose scene NONE then fails the caller's scene
    // expectation.
    if (!game.Open(error)) return {};
    StartFrontEnd();
    Outcome o;
    for (int frame = 0; frame < 600; ++frame) {
      game.Frame();
      // The managers come into being during the first frames, so their absence means "not yet".
      // The run ends once a scene has been chosen and its loading is over, or after 600 frames,
      // when the state reached by then is reported.
      if (!LoadingScene::InstanceExists() || !GameManager::InstanceExists()) continue;
      const LoadingScene& loading = *LoadingScene::Instance();
      if (loading.CurentScene != ESceneType::NONE && !loading.IsLoading) break;
    }
    if (LoadingScene::InstanceExists()) o.scene = LoadingScene::Instance()->CurentScene;
    if (GameManager::InstanceExists()) {
      o.newDay = GameManager::Instance()->NewDay;
      o.mode = GameManager::Instance()->MapMode;
    }
    o.storesBeforeFirstFrame = CoreGameDataManager::InstanceExists() && MapModeDataManager::InstanceExists();
    return o;
  }

  CoreGameData Profile() const {
    std::ifstream in(dir / "NewCoreGame.dat", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Nrbf::Deserialize<CoreGameData>(bytes);
  }

  void PutProfile(const CoreGameData& p) const {
    const auto bytes = Nrbf::Serialize(p, SaveLibrary);
    std::ofstream(dir / "NewCoreGame.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // A profile that has been played: 40 stamina lies well away from the 300 of a fresh one, so a
  // start that prepared the profile anew would show. The 6 matches the number of skills in the
  // game's SkillConfig table.
  CoreGameData Returning(int32_t curDay) const {
    CoreGameData p;
    p.OnInit(6);
    p.CurDay = curDay;
    p.Stamina = 40;
    return p;
  }

  fs::path dir;
  int64_t now = Noon;
};

}  // namespace

TEST_F(Startup, AFreshInstallPlaysTheTutorialWithAPreparedProfile) {
  const Outcome o = Start();
  EXPECT_EQ(o.scene, ESceneType::SCENE_TUTORIAL);
  EXPECT_TRUE(o.storesBeforeFirstFrame);
  // The profile receives today's day number, yet a first install does not count as a new day.
  EXPECT_FALSE(o.newDay);
  EXPECT_EQ(o.mode, MapMode::BattleGround);
  const CoreGameData p = Profile();
  EXPECT_TRUE(p.IsFirstOpen);
  EXPECT_EQ(p.CurDay, Today);
  EXPECT_EQ(p.Stamina, 300);
  EXPECT_EQ(p.TroopStats.size(), 35u);
  EXPECT_TRUE(fs::exists(dir / "NewMapMode.dat"));
  EXPECT_TRUE(fs::exists(dir / "Ads.dat"));
  EXPECT_EQ(Engine::Preferences::GetString("Appversion"), Engine::Application::Version());
}

// Both the day three days back and the 40 stamina must survive, which shows that the day is not
// brought up to date while the tutorial is still to be played.
TEST_F(Startup, AnUnfinishedTutorialIsPlayedAgainWithoutChangingTheProfile) {
  CoreGameData p = Returning(static_cast<int32_t>(Today - 3));
  p.IsFirstOpen = true;
  PutProfile(p);
  EXPECT_EQ(Start().scene, ESceneType::SCENE_TUTORIAL);
  const CoreGameData after = Profile();
  EXPECT_EQ(after.CurDay, Today - 3);
  EXPECT_EQ(after.Stamina, 40);
}

TEST_F(Startup, AReturningPlayerGoesToTheMenuAndLearnsOfANewDay) {
  struct Case {
    const char* name;
    int64_t lastDay;
    int64_t now;
    bool newDay;
  };
  // The last two rows stand one second apart on either side of midnight UTC: (Today + 1) * Day - 1
  // still divides to 20814, and one second more gives 20815.
  const Case cases[] = {
      {"same day", Today, Noon, false},
      {"next day", Today - 1, Noon, true},
      {"last second of the day", Today, (Today + 1) * Day - 1, false},
      {"first second of the next", Today, (Today + 1) * Day, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The time must be set before Start, because the child works on the copy made at the fork. The
    // folder is shared by the cases; the profile is written afresh for each.
    now = c.now;
    PutProfile(Returning(static_cast<int32_t>(c.lastDay)));
    const Outcome o = Start();
    EXPECT_EQ(o.scene, ESceneType::SCENE_MENU);
    EXPECT_EQ(o.newDay, c.newDay);
    const CoreGameData p = Profile();
    EXPECT_EQ(p.CurDay, c.now / Day);
    EXPECT_FALSE(p.IsFirstOpen);
    EXPECT_EQ(p.Stamina, 40);
  }
}

TEST(LogoSplash, BoxFollowsTheScreen) {
  struct Case {
    int w, h;
    float scale;
    Engine::Vector2 box;
  };
  for (const Case& c :
       {Case{1280, 720, 0.8f, {800, 576}}, Case{720, 1280, 1.0f, {720, 1000}}, Case{500, 500, 0.5f, {250, 250}}}) {
    // The expected figures fit a limit of 1000 on each side before scaling: 1280 x 720 at 0.8
    // gives 1000 * 0.8 = 800 by 720 * 0.8 = 576, while 500 x 500 at 0.5 stays under the limit and
    // gives 250 by 250.
    const Engine::Vector2 box = LogoSplash::LogoBox(c.w, c.h, c.scale);
    EXPECT_FLOAT_EQ(box.x, c.box.x);
    EXPECT_FLOAT_EQ(box.y, c.box.y);
  }
}

// Runs in the test's own process, without a game. The three calls build on each other: the first
// stores the version that the second finds unchanged, and the third starts from a stored version
// that differs.
TEST_F(Startup, TheAssetCacheIsClearedOnlyForANewOrChangedVersion) {
  const fs::path cache = Engine::Application::AssetCachePath();
  // The folder is created again each time, since clearing may have removed it along with the file.
  auto fillCache = [&] {
    fs::create_directories(cache);
    std::ofstream(cache / "bundle") << "x";
  };
  fillCache();
  LogoSplash::CheckAppVersion("Appversion");  // first install
  EXPECT_FALSE(fs::exists(cache / "bundle"));
  EXPECT_EQ(Engine::Preferences::GetString("Appversion"), Engine::Application::Version());

  fillCache();
  LogoSplash::CheckAppVersion("Appversion");  // same version
  EXPECT_TRUE(fs::exists(cache / "bundle"));

  Engine::Preferences::SetString("Appversion", "0.0.1");
  LogoSplash::CheckAppVersion("Appversion");  // another version
  EXPECT_FALSE(fs::exists(cache / "bundle"));
  EXPECT_EQ(Engine::Preferences::GetString("Appversion"), Engine::Application::Version());
}
