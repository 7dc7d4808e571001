// A campaign battle through the real battle scene, headless at 1280x720, played by the bot: finds
// its busiest frame (the most entities on show), times drawing that frame, and times the
// simulation's ticks at the same moment of the same battle played without a screen.
//   bench_battlescene [--level N] [--player bot|idle] [--samples N] [--shot FRAME:FILE]...
//                     [--look FRAME:X:Z]... [--follow SECONDS] [--busiest-shot FILE]
// --look flies the camera over the ground point (X, 0, Z) at that frame; --follow flies it every
// SECONDS over where the last second's blows landed; both for shots of a fight.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/battle/BattleContent.h"
#include "app/battle/BattleScene.h"
#include "app/battle/Effects/IngameEffectController.h"
#include "app/battle/GameFrontController.h"
#include "app/framework/FrontEnd.h"
#include "app/framework/GameManager.h"
#include "app/services/Services.h"
#include "battle_setup/LevelMatch.h"
#include "platform/engine/Game.h"
#include "platform/engine/views/SimMath.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/Events.h"
#include "platform/sim/ViewUpdater.h"
#include "battle_bot/Loadout.h"
#include "tools/battle/players/Player.h"

namespace {

using Clock = std::chrono::steady_clock;

// Draws nothing by itself: the bench draws the frames it times or shoots.
class DrawOnRequest : public Engine::FrameDirector {
 public:
  void BeforeInput(long long) override {}
  // Refusing keeps drawing out of the time measured around game.Frame; DrawNow draws the frames
  // that are wanted.
  bool WantsDrawing(long long) override { return false; }
  void AfterDrawing(long long) override {}
  bool Finished() const override { return false; }
};

// The level counts from 1 here. Shots and looks are keyed by frame, so a second one for the same
// frame replaces the first; follow is in seconds, and 0 turns it off.
struct Options {
  int level = 40;
  std::string player = "bot";
  int samples = 15;
  std::map<long long, std::string> shots;
  std::map<long long, Engine::Vector3> looks;
  std::string busiestShot;
  float follow = 0;
};

// Splits at the first colon only: "600:3:-5" returns 600 and leaves "3:-5" in rest. Text that does
// not start with a number makes stoll throw, which main reports like other bad options.
long long FrameOf(const std::string& text, std::string& rest) {
  const auto colon = text.find(':');
  if (colon == std::string::npos) throw std::invalid_argument("'" + text + "' wants FRAME:...");
  rest = text.substr(colon + 1);
  return std::stoll(text.substr(0, colon));
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option takes exactly one value, so a last word without one fails before its name is
    // looked at.
    if (i + 1 >= argc) throw std::invalid_argument(arg + " wants a value");
    const std::string value = argv[++i];
    std::string rest;
    if (arg == "--level") {
      o.level = std::stoi(value);
    } else if (arg == "--player") {
      o.player = value;
    } else if (arg == "--samples") {
      // At least one sample, because Median cannot work on an empty list.
      o.samples = std::max(1, std::stoi(value));
    } else if (arg == "--shot") {
      const long long frame = FrameOf(value, rest);
      o.shots[frame] = rest;
    } else if (arg == "--look") {
      const long long frame = FrameOf(value, rest);
      const auto colon = rest.find(':');
      if (colon == std::string::npos) throw std::invalid_argument("--look wants FRAME:X:Z");
      o.looks[frame] = {std::stof(rest.substr(0, colon)), 0, std::stof(rest.substr(colon + 1))};
    } else if (arg == "--follow") {
      o.follow = std::stof(value);
    } else if (arg == "--busiest-shot") {
      o.busiestShot = value;
    } else {
      throw std::invalid_argument("unknown option " + arg);
    }
  }
  // The tables count levels from 0, hence the level - 1 wherever this value is passed on.
  if (o.level < 1 || o.level > 40) throw std::invalid_argument("--level wants 1 to 40");
  return o;
}

// Sorts its own copy and needs at least one value. For an even count it takes the upper of the two
// middle values: 3 for 1, 2, 3, 4.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class F>
double Milliseconds(F&& f) {
  const auto start = Clock::now();
  f();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Counts the entities that have a View component, wherever the camera is looking.
int ShownEntities(Sim::Frame& frame) {
  int count = 0;
  for ([[maybe_unused]] auto entry : frame.Filter<Sim::View>()) ++count;
  return count;
}

// The same battle without a screen: the median tick from `tick` on, over `samples` ticks.
double TickMilliseconds(const std::string& player, int level, int32_t tick, int samples) {
  const BattleContent& shipped = BattleContent::Get();
  // Made by the same call as the loadout of the player on screen, so both bring the same deck,
  // skills and base level.
  const Players::Loadout loadout = Players::SteadyLoadout(shipped.Content, shipped.Tables, level);
  BattleSetup::Battle battle = BattleSetup::MakeLevelBattle(shipped.Content, shipped.Tables, level, loadout.LevelBase);
  auto bot = Players::MakePlayer(player, loadout);
  battle.Start();
  Sim::SimulationRunner& runner = *battle.Runner;
  std::vector<double> times;
  // The battle is played from its start, but only the ticks after `tick` are kept: with 1000 and
  // 60 samples, those numbered 1001 to 1060.
  while (runner.Latest().Number < tick + samples) {
    const double ms = Milliseconds([&] { runner.Tick(); });
    if (runner.Latest().Number > tick) times.push_back(ms);
    // The bot acts after the tick and outside the measurement, so its thinking does not count as
    // simulation time.
    bot->OnTick(runner.Latest(), runner);
  }
  return Median(times);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = Parse(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_battlescene: %s\n", e.what());
    return 2;
  }
  // Without a data directory set from outside, the run gets a fresh one, so that data saved by
  // earlier runs cannot change the result. This comes before the game is opened, so that whatever
  // reads the variable from there on sees the new value.
  if (!std::getenv("XDG_DATA_HOME")) {
    char scratch[] = "/tmp/fortline-bench-XXXXXX";
    if (!mkdtemp(scratch)) return 1;
    setenv("XDG_DATA_HOME", scratch, 1);
  }
  Engine::Game game(Engine::GameOptions{.headless = true, .width = 1280, .height = 720});
  std::string error;
  if (!game.Open(error)) {
    std::fprintf(stderr, "bench_battlescene: %s\n", error.c_str());
    return 1;
  }
  DrawOnRequest director;
  game.SetDirector(&director);
  // Set before the front end starts, so that the level is already in place by then.
  GameManager::StartLevel = options.level - 1;
  RegisterServices();
  StartFrontEnd();
  RegisterBattleScene();

  const BattleContent& shipped = BattleContent::Get();
  std::unique_ptr<Players::Player> player;
  // Starts at -1 so that tick 0 counts as new too.
  int32_t lastTick = -1;
  int busiest = -1;
  int32_t busiestTick = 0;
  long long busiestFrame = 0;
  double busiestDraw = 0;
  std::vector<double> updates;
  std::vector<Engine::Vector3> blows;  // where blows landed lately
  // At 60 frames a second this bound is ten minutes; it ends the run if the battle never reaches
  // GAME_OVER.
  for (long long frame = 1; frame < 60LL * 60 * 10; ++frame) {
    const double update = Milliseconds([&] { game.Frame(); });
    GameFrontController* battle = GameFrontController::InstanceExists() ? GameFrontController::Instance() : nullptr;
    Sim::SimulationRunner* runner = battle ? battle->Runner() : nullptr;
    // Frames before the battle runs are stepped without the work below, yet they count, so the
    // frame numbers of --shot and --look start with the program and not with the battle.
    if (!runner || !runner->IsRunning()) continue;
    // Done once, on the first frame with a running battle, which also keeps the subscription from
    // being made twice.
    if (!player) {
      player = Players::MakePlayer(options.player,
                                   Players::SteadyLoadout(shipped.Content, shipped.Tables, options.level - 1));
      // The runner is captured by value because the variable ends with this pass of the loop,
      // while blows lives as long as main.
      runner->Events().Subscribe<Sim::EventOnTroopTakeHit>(&blows, [&, runner](const Sim::EventOnTroopTakeHit& e) {
        if (const auto* at = runner->Latest().Get<Sim::Transform3D>(e.e))
          blows.push_back(Engine::ToVector3(at->Position));
      });
    }
    // --follow 2 moves the camera on every 120th frame, to the mean of the collected points. This
    // stands before the clearing below; after it, the list would be empty on each full second.
    if (options.follow > 0 && frame % static_cast<long long>(options.follow * 60) == 0 && !blows.empty() &&
        battle->CameraMoveHandle) {
      Engine::Vector3 centre;
      for (const Engine::Vector3& at : blows) centre += at;
      battle->CameraMoveHandle->MoveCamera(centre * (1.0f / static_cast<float>(blows.size())), 0.8f, 0, nullptr);
    }
    if (frame % 60 == 0) blows.clear();
    Sim::Frame& latest = runner->Latest();
    auto shown = [&] { return ShownEntities(latest); };
    // A frame may pass without a new tick. The bot is asked only when the tick number has changed,
    // and only those updates go into the median, so that idle frames do not pull it down.
    if (latest.Number != lastTick) {
      lastTick = latest.Number;
      player->OnTick(latest, *runner);
      updates.push_back(update);
    }
    if (auto look = options.looks.find(frame); look != options.looks.end() && battle->CameraMoveHandle)
      battle->CameraMoveHandle->MoveCamera(look->second, 0.6f, 0, nullptr);
    if (auto shot = options.shots.find(frame); shot != options.shots.end()) {
      game.DrawNow();
      game.SaveScreenshot(shot->second);
      std::printf("frame %lld: %d entities shown, %d effects in play\n", frame, shown(),
                  IngameEffectController::InstanceExists() ? IngameEffectController::Instance()->ActiveCount() : 0);
    }
    const int count = ShownEntities(latest);
    // Looks at every 30th frame only, as each new peak costs a whole series of drawings. A tie
    // keeps the earlier frame.
    if (frame % 30 == 0 && count > busiest) {
      std::vector<double> draws;
      for (int i = 0; i < options.samples; ++i)
        draws.push_back(Milliseconds([&] {
          game.DrawNow();
          // SDL may queue drawing commands; flushing inside the timed part makes their submission
          // count towards the frame.
          SDL_RenderFlush(game.Renderer());
        }));
      busiest = count;
      busiestTick = latest.Number;
      busiestFrame = frame;
      busiestDraw = Median(draws);
      // Saved at each new peak under the same name, so the last one saved shows the busiest frame.
      if (!options.busiestShot.empty()) game.SaveScreenshot(options.busiestShot);
    }
    if (battle->GameState == Sim::GameState::GAME_OVER) break;
  }
  // Still -1 when no frame was measured, in which case there is no tick to time either.
  if (busiest < 0) {
    std::fprintf(stderr, "bench_battlescene: level %d never started\n", options.level);
    return 1;
  }
  // Plays a second battle from the start up to the busiest tick, then times the 60 ticks that
  // follow.
  const double tick = TickMilliseconds(options.player, options.level - 1, busiestTick, 60);
  std::printf("level %d, busiest frame %lld (tick %d, %d entities shown): drawn in %.2f ms (median of %d)\n",
              options.level, busiestFrame, busiestTick, busiest, busiestDraw, options.samples);
  std::printf("the frame's update without drawing (tick, views, effects, sounds): %.2f ms median over the battle\n",
              Median(updates));
  std::printf("the simulation's tick at that moment, without a screen: %.3f ms (median of 60)\n", tick);
  return 0;
}
