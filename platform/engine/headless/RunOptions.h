#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Game.h"

namespace Engine {

// A file to write at a frame (--shot, --ui-dump).
struct FrameFile {
  long long frame = 0;
  std::string path;
};

// The game's command line.
struct RunOptions {
  GameOptions game;
  long long frames = 0;  // 0: not given
  std::string screenshot;
  std::vector<FrameFile> shots;
  std::vector<FrameFile> dumps;
  std::string input;
  std::string events;
  std::string commands;
  std::string scene;
  bool drawAll = false;
  bool help = false;
};

// A command line the game refuses; the message says which option and why.
class RunOptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

RunOptions ParseRunOptions(const std::vector<std::string>& arguments);
const char* RunUsage();

}  // namespace Engine
