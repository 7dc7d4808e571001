/*
 * Carries out a run from its options: the constructor opens the script player and the event and
 * command outputs, the frame hooks advance the script and write the files due at that frame, and
 * Finish settles what is left and picks the exit status. The two frame numbers noted in
 * BeforeInput feed LastFrame, from which Finished, AsksFor and AfterDrawing take the end of the
 * run. A failed write is kept in a flag and does not stop the run.
 */
#include "platform/engine/headless/ScriptedRun.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/engine/headless/BattleRecord.h"
#include "platform/engine/headless/Events.h"
#include "platform/engine/headless/SoundEvents.h"
#include "platform/engine/headless/UiDump.h"

namespace Engine {
namespace {

long long LatestOf(const std::vector<FrameFile>& files) {
  long long latest = 0;
  for (const auto& f : files) latest = std::max(latest, f.frame);
  return latest;
}

bool AnyAt(const std::vector<FrameFile>& files, long long frame) {
  return std::any_of(files.begin(), files.end(), [&](const FrameFile& f) { return f.frame == frame; });
}

}  // namespace

ScriptedRun::ScriptedRun(Game& game, RunOptions options) : game_(game), options_(std::move(options)) {
  if (!options_.input.empty()) {
    player_ =
        std::make_unique<ScriptPlayer>(ReadInputScript(options_.input, options_.game.width, options_.game.height));
  }
  std::string error;
  if (!options_.events.empty() && !Events::Open(options_.events, error)) throw std::runtime_error(error);
  // Called without an events file too, which clears an observer that was left set.
  RecordSounds(!options_.events.empty());
  Events::SetFrame(game_.FrameNumber());  // 0 until the first frame
  if (!options_.commands.empty()) BattleRecord::WriteCommandsTo(options_.commands);
}

ScriptedRun::~ScriptedRun() {
  // The observer is taken off before the file closes, so that no sound is recorded into a closed
  // file.
  RecordSounds(false);
  Events::Close();
  BattleRecord::Close();
}

void ScriptedRun::BeforeInput(long long frame) {
  if (!player_) return;
  player_->BeforeInput(frame);
  // Keeps the first frame at which the end was seen; 0 stands for not yet.
  if (!endedAt_ && player_->EndReached()) endedAt_ = frame;
  if (!playedOut_ && player_->Done()) playedOut_ = frame;
}

long long ScriptedRun::LastFrame() const {
  if (endedAt_) return endedAt_;
  if (options_.frames) return options_.frames;
  const bool asked = player_ || !options_.shots.empty() || !options_.dumps.empty() || !options_.screenshot.empty();
  if (!options_.game.headless && !asked) return 0;  // a window runs until it is closed
  long long last = std::max(LatestOf(options_.shots), LatestOf(options_.dumps));
  if (player_) {
    // The end stays unknown until the script has played out, even if the last shot lies behind.
    // With a shot at 100 and a script played out at 90, the run ends at max(100, 90 + 60) = 150.
    if (!playedOut_) return 0;
    last = std::max(last, playedOut_ + kSettleFrames);
  }
  return last ? last : kDefaultFrames;
}

bool ScriptedRun::Finished() const {
  const long long last = LastFrame();
  return last && game_.FrameNumber() >= last;
}

bool ScriptedRun::AsksFor(long long frame) const {
  return AnyAt(options_.shots, frame) || AnyAt(options_.dumps, frame) ||
         (!options_.screenshot.empty() && frame == LastFrame());
}

bool ScriptedRun::WantsDrawing(long long frame) { return options_.drawAll || AsksFor(frame); }

void ScriptedRun::Write(const std::string& what, const std::string& path, bool written) {
  if (written) {
    std::printf("fortline: wrote %s (frame %lld)\n", path.c_str(), game_.FrameNumber());
  } else {
    std::fprintf(stderr, "fortline: could not write the %s %s\n", what.c_str(), path.c_str());
    outputFailed_ = true;
  }
}

void ScriptedRun::AfterDrawing(long long frame) {
  for (const auto& shot : options_.shots) {
    if (shot.frame == frame) Write("shot", shot.path, game_.SaveScreenshot(shot.path));
  }
  for (const auto& dump : options_.dumps) {
    if (dump.frame == frame) Write("ui dump", dump.path, WriteUiDump(dump.path));
  }
  if (!options_.screenshot.empty() && frame == LastFrame()) {
    // Tells Finish that this frame's picture exists; if the run stops on another frame, Finish
    // takes it again.
    screenshotAt_ = frame;
    Write("screenshot", options_.screenshot, game_.SaveScreenshot(options_.screenshot));
  }
}

int ScriptedRun::Finish() {
  const long long last = game_.FrameNumber();
  if (!options_.screenshot.empty() && screenshotAt_ != last) {  // the game quit before its planned end
    game_.DrawNow();
    Write("screenshot", options_.screenshot, game_.SaveScreenshot(options_.screenshot));
  }
  auto missed = [&](const char* option, const std::vector<FrameFile>& files) {
    for (const auto& f : files) {
      // With the run ended at 120, a shot for 120 is passed over here and one for 121 is reported.
      if (f.frame <= last) continue;
      std::fprintf(stderr, "fortline: %s %lld:%s: the run ended at frame %lld\n", option, f.frame, f.path.c_str(),
                   last);
      outputFailed_ = true;
    }
  };
  missed("--shot", options_.shots);
  missed("--ui-dump", options_.dumps);
  bool scriptFailed = false;
  if (player_) {
    // Comes before the failures are read, so that any it adds are reported too.
    player_->RunEnded();
    for (const auto& failure : player_->Failures()) std::fprintf(stderr, "fortline: %s\n", failure.c_str());
    scriptFailed = !player_->Failures().empty();
  }
  // A failed output outranks a failed script action: with both, the status is 1.
  if (outputFailed_) return 1;
  return scriptFailed ? 3 : 0;
}

}  // namespace Engine
