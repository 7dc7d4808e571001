// The game's entry point: options, the window (or the headless surface), the front end, the loop.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/battle/BattleScene.h"
#include "app/battle/Bot/ScreenBot.h"
#include "app/devtools/Admin/Admin.h"
#include "app/devtools/Gallery.h"
#include "app/framework/FrontEnd.h"
#include "app/framework/GameManager.h"
#include "app/menus/MenuScene.h"
#include "app/services/AnalyticManager.h"
#include "app/services/Services.h"
#include "app/tutorial/BattleGuides.h"
#include "app/tutorial/Menu/TutorialMenuController.h"
#include "app/tutorial/Onboarding/OnBroadingTutorial.h"
#include "app/tutorial/TutorialControllerInGame.h"
#include "app/tutorial/TutorialScene.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/headless/InputScript.h"
#include "platform/engine/headless/RunOptions.h"
#include "platform/engine/headless/SceneByName.h"
#include "platform/engine/headless/ScriptedRun.h"

using namespace Engine;

namespace {

// Printed after RunUsage, since these flags are taken out before ParseRunOptions sees the
// arguments.
constexpr const char* kLevelUsage =
    "  --level N           open campaign level N's battle (1 to 40) with the current profile\n"
    "  --dev               a developer run: F9 opens the developer panel\n"
    "  --player bot        the headless bot plays the battle through the HUD's controls\n";

// Takes a flag out of the arguments; answers whether it was there.
bool TakeFlag(std::vector<std::string>& arguments, const std::string& flag) {
  // Only the first occurrence is removed; a repeated flag stays in the list and goes on to
  // ParseRunOptions.
  auto at = std::find(arguments.begin(), arguments.end(), flag);
  if (at == arguments.end()) return false;
  arguments.erase(at);
  return true;
}

// Takes "--level N" out of the arguments: the campaign level (0-based) the start opens, or -1.
int TakeLevel(std::vector<std::string>& arguments) {
  auto at = std::find(arguments.begin(), arguments.end(), "--level");
  if (at == arguments.end()) return -1;
  // A flag at the very end has no value; the empty string stands for that and is refused below.
  const std::string value = at + 1 == arguments.end() ? "" : *(at + 1);
  // Only one or two digits reach stoi, so it can neither throw nor overflow. Everything else
  // becomes 0, which the range test rejects: "40" gives 40, while "-3", "x" and "040" all give 0.
  const int level = value.find_first_not_of("0123456789") == std::string::npos && !value.empty() && value.size() < 3
                        ? std::stoi(value)
                        : 0;
  if (level < 1 || level > MapModeDriven::CampaignLevels)
    throw RunOptionsError("--level needs a campaign level from 1 to 40, not '" + value + "'");
  // Two elements can be erased because a value that passed the test proves there is one after the
  // flag. The typed level 1 is answered as 0.
  arguments.erase(at, at + 2);
  return level - 1;
}

// Takes "--player bot" out of the arguments: whether the bot plays.
bool TakeBotPlayer(std::vector<std::string>& arguments) {
  auto at = std::find(arguments.begin(), arguments.end(), "--player");
  if (at == arguments.end()) return false;
  const std::string value = at + 1 == arguments.end() ? "" : *(at + 1);
  if (value != "bot") throw RunOptionsError("--player takes bot, not '" + value + "'");
  // As with the level, an accepted value means the second element exists.
  arguments.erase(at, at + 2);
  return true;
}

// The logo, the loading screen and the first scene; or, for a developer, one scene at once.
int StartScenes(const RunOptions& options) {
  // The answer is an exit status: 0 lets the start go on, and anything else makes main return it.
  if (options.scene.empty()) {
    StartFrontEnd();
    return 0;
  }
  RegisterFrontEnd();
  std::string address;
  try {
    address = SceneAddressOf(options.scene);
  } catch (const std::invalid_argument& e) {
    // An unknown scene name is treated as a usage error, with the same status 2 as a bad option.
    std::fprintf(stderr, "fortline: --scene %s: %s\n", options.scene.c_str(), e.what());
    return 2;
  }
  OpenSceneNow(address);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  RunOptions options;
  bool developer = false;
  bool bot = false;
  try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // This program's own flags come out first, so the engine's parser is left with the rest.
    // StartLevel is -1 when no level was asked for.
    GameManager::StartLevel = TakeLevel(arguments);
    developer = TakeFlag(arguments, "--dev");
    bot = TakeBotPlayer(arguments);
    options = ParseRunOptions(arguments);
  } catch (const RunOptionsError& e) {
    std::fprintf(stderr, "fortline: %s\n%s%s", e.what(), RunUsage(), kLevelUsage);
    return 2;
  }
  // Answered before the Game is built, so asking for help opens no window.
  if (options.help) {
    std::printf("%s%s", RunUsage(), kLevelUsage);
    return 0;
  }
  // Declared before run, which is built on it, so that it is destroyed after run.
  Game game(options.game);
  std::unique_ptr<ScriptedRun> run;
  try {
    // Built before the game opens, so a faulty input script ends the program first. A script error
    // exits with 2 like a bad option; other failures exit with 1.
    run = std::make_unique<ScriptedRun>(game, options);
  } catch (const InputScriptError& e) {
    std::fprintf(stderr, "fortline: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fortline: %s\n", e.what());
    return 1;
  }
  std::string error;
  if (!game.Open(error)) {
    std::fprintf(stderr, "fortline: %s\n", error.c_str());
    // The hint about running without a window is of use only when a window was asked for.
    if (!options.game.headless) {
      std::fprintf(stderr,
                   "fortline: to run without a window, use:\n"
                   "  fortline --headless [--frames N] [--shot FRAME:FILE]\n"
                   "  (or: scripts/run --headless --frames 180 --screenshot shot.png)\n");
    }
    return 1;
  }
  // An exception from any step of the registration or the first scene is logged and ends the
  // program with 1 before the loop starts.
  try {
    RegisterServices();
    RegisterGalleryScene();
    if (developer) CreateAdminPanel();
    // A non-zero status, such as 2 for an unknown scene, leaves main here with the remaining
    // registrations undone.
    if (const int status = StartScenes(options)) return status;
    RegisterBattleScene();
    RegisterBattleGuides();
    RegisterTutorialScene();
    RegisterMenuTutorial();
    // The tutorials receive their logging as functions, set below. The manager is looked up at
    // each call, not captured, so an event raised while none is registered is dropped instead of
    // reaching a null pointer.
    const auto logTutorial = [](const std::string& key) {
      if (AnalyticManager::InstanceExists()) AnalyticManager::Instance()->LogTutorial(key);
    };
    const auto logOnBoard = [](const std::string& key) {
      if (AnalyticManager::InstanceExists()) AnalyticManager::Instance()->LogOnBoard(key);
    };
    // These hooks are static members, so setting them once here serves each later instance of the
    // controllers.
    TutorialControllerInGame::LogTutorial = logTutorial;
    OnBroadingTutorial::LogTutorial = logTutorial;
    OnBroadingTutorial::LogOnBoard = logOnBoard;
    TutorialMenuController::LogTutorial = logTutorial;
    TutorialMenuController::LogOnBoard = logOnBoard;
    RegisterMenuScene();
  } catch (const std::exception& e) {
    Log::Error(std::string("The front end failed to start: ") + e.what());
    return 1;
  }
  // The bot is built around the scripted run, so it is declared after it and goes first.
  ScreenBot screenBot(*run);
  // The cast gives both branches one pointer type; ScreenBot* and ScriptedRun* have no common type
  // the operator could pick by itself.
  game.SetDirector(bot ? static_cast<FrameDirector*>(&screenBot) : run.get());
  game.Run();
  // The exit status comes from the scripted run even when the bot was the director.
  return run->Finish();
}
