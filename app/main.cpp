// The game's entry point: options, the window (or the headless surface), the front end, the loop.
#include <cstdio>
#include <string>

#include "app/devtools/Gallery.h"
#include "app/framework/FrontEnd.h"
#include "app/services/Services.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/headless/InputScript.h"
#include "platform/engine/headless/RunOptions.h"
#include "platform/engine/headless/SceneByName.h"
#include "platform/engine/headless/ScriptedRun.h"

using namespace Engine;

namespace {

// The logo, the loading screen and the first scene; or, for a developer, one scene at once.
int StartScenes(const RunOptions& options) {
  if (options.scene.empty()) {
    StartFrontEnd();
    return 0;
  }
  RegisterFrontEnd();
  std::string address;
  try {
    address = SceneAddressOf(options.scene);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "fortline: --scene %s: %s\n", options.scene.c_str(), e.what());
    return 2;
  }
  OpenSceneNow(address);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  RunOptions options;
  try {
    options = ParseRunOptions({argv + 1, argv + argc});
  } catch (const RunOptionsError& e) {
    std::fprintf(stderr, "fortline: %s\n%s", e.what(), RunUsage());
    return 2;
  }
  if (options.help) {
    std::printf("%s", RunUsage());
    return 0;
  }
  Game game(options.game);
  std::unique_ptr<ScriptedRun> run;
  try {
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
    if (!options.game.headless) {
      std::fprintf(stderr,
                   "fortline: to run without a window, use:\n"
                   "  fortline --headless [--frames N] [--shot FRAME:FILE]\n"
                   "  (or: scripts/run --headless --frames 180 --screenshot shot.png)\n");
    }
    return 1;
  }
  try {
    RegisterServices();
    RegisterGalleryScene();
    if (const int status = StartScenes(options)) return status;
  } catch (const std::exception& e) {
    Log::Error(std::string("The front end failed to start: ") + e.what());
    return 1;
  }
  game.SetDirector(run.get());
  game.Run();
  return run->Finish();
}
