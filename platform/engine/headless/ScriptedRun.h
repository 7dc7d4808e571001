#pragma once

#include <memory>

#include "platform/engine/Game.h"
#include "platform/engine/headless/RunOptions.h"
#include "platform/engine/headless/ScriptPlayer.h"

namespace Engine {

// A run the command line scripts: plays the input file, writes the shots,
// dumps, events and commands asked for, and decides when the run ends and
// which frames a headless run draws.
//
// The run ends after --frames N, at the script's `end`, when the game quits,
// or else (no --frames) once every shot and dump is written and the script
// has played out and settled for a second; with nothing asked for, headless,
// after 180 frames.
class ScriptedRun : public FrameDirector {
 public:
  static constexpr long long kSettleFrames = 60;
  static constexpr long long kDefaultFrames = 180;

  // Reads the input file (throws InputScriptError) and starts the events and
  // commands files (throws std::runtime_error).
  ScriptedRun(Game& game, RunOptions options);
  ~ScriptedRun() override;
  ScriptedRun(const ScriptedRun&) = delete;
  ScriptedRun& operator=(const ScriptedRun&) = delete;

  void BeforeInput(long long frame) override;
  bool WantsDrawing(long long frame) override;
  void AfterDrawing(long long frame) override;
  bool Finished() const override;

  // After the run: writes what is still owed, reports what the run ended
  // before; answers the exit status (0 done, 1 an output failed, 3 a script action failed).
  int Finish();

 private:
  // The run's last frame, 0 while it is not known yet.
  long long LastFrame() const;
  bool AsksFor(long long frame) const;
  void Write(const std::string& what, const std::string& path, bool written);

  Game& game_;
  RunOptions options_;
  std::unique_ptr<ScriptPlayer> player_;
  long long endedAt_ = 0;    // the frame of the script's `end`
  long long playedOut_ = 0;  // the frame the script had played out
  long long screenshotAt_ = 0;
  bool outputFailed_ = false;
};

}  // namespace Engine
