// The game's entry point: options, the window (or the headless surface), the front end, the loop.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/framework/FrontEnd.h"
#include "app/services/Services.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

namespace {

struct Options {
  Engine::GameOptions game;
  std::string screenshot;
  int frames = 0;
  bool help = false;
};

void PrintUsage() {
  std::printf(
      "usage: fortline [--headless] [--frames N] [--screenshot FILE] [--size WIDTHxHEIGHT]\n"
      "  --headless         run without a window (no display needed), fixed 60 frames a second, silent\n"
      "  --frames N         stop after N frames\n"
      "  --screenshot FILE  write the last frame as a PNG (with --frames: after N frames, else 180)\n"
      "  --size WxH         window or surface size in pixels (default 1280x720)\n");
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.game.headless = true;
    } else if (a == "--frames") {
      const char* v = value();
      if (!v || (o.frames = std::atoi(v)) <= 0) return false;
    } else if (a == "--screenshot") {
      const char* v = value();
      if (!v) return false;
      o.screenshot = v;
    } else if (a == "--size") {
      const char* v = value();
      if (!v || std::sscanf(v, "%dx%d", &o.game.width, &o.game.height) != 2 || o.game.width < 64 ||
          o.game.height < 64) {
        return false;
      }
    } else {
      return false;
    }
  }
  if (!o.screenshot.empty() && o.frames == 0) o.frames = 180;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const bool parsed = Parse(argc, argv, options);
  if (!parsed || options.help) {
    PrintUsage();
    return parsed ? 0 : 2;
  }
  Engine::Game game(options.game);
  std::string error;
  if (!game.Open(error)) {
    std::fprintf(stderr, "fortline: %s\n", error.c_str());
    if (!options.game.headless) {
      std::fprintf(stderr,
                   "fortline: to run without a window, use:\n"
                   "  fortline --headless [--frames N] [--screenshot FILE]\n"
                   "  (or: scripts/run --headless --frames 180 --screenshot shot.png)\n");
    }
    return 1;
  }
  try {
    RegisterServices();
    StartFrontEnd();
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("The front end failed to start: ") + e.what());
    return 1;
  }
  game.Run(options.frames);
  if (!options.screenshot.empty()) {
    if (!game.SaveScreenshot(options.screenshot)) return 1;
    std::printf("fortline: wrote %s after %d frames\n", options.screenshot.c_str(), options.frames);
  }
  return 0;
}
