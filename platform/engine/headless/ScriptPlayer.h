#pragma once

#include <string>
#include <vector>

#include "platform/engine/headless/InputScript.h"

namespace Engine {

// Plays an input script into the engine's input, frame by frame. The script
// has its own clock: it stands still while a wait holds it, so every later
// line comes as many frames later as the wait took. A tap-text or a wait
// that finds nothing is a failure: recorded as an event, and the script goes on.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(InputScript script);

  // Queues the input of this frame (the engine's loop calls it before input is delivered).
  void BeforeInput(long long frame);
  // The script's `end` has played.
  bool EndReached() const { return ended_; }
  // Every line has played and what they set going (a tap's release, a drag's moves) too.
  bool Done() const;
  // Records the lines the run ended before (a wait still waiting, lines not reached) as failures.
  void RunEnded();

  // "FILE:LINE: action: reason" of each failure, in order.
  const std::vector<std::string>& Failures() const { return failures_; }

 private:
  struct Pending {  // a finger event planned for a later frame
    long long frame;
    int finger;
    Vector2 point;  // screen point, y up
    bool release;
  };
  // Plays one line; answers false while it holds the script (a wait waiting).
  bool Play(const ScriptLine& line, long long frame);
  bool Wait(const ScriptLine& line, long long frame);
  void Tap(Vector2 screen, long long frame);
  void TapText(const ScriptLine& line, long long frame);
  void TapWorld(const ScriptLine& line, long long frame);
  void Drag(const ScriptLine& line, long long frame);
  void Fail(const ScriptLine& line, const std::string& reason);

  InputScript script_;
  std::size_t next_ = 0;
  long long held_ = 0;  // frames the script's clock has stood still
  long long waitingSince_ = 0;
  bool ended_ = false;
  std::vector<Pending> pending_;
  std::vector<std::string> failures_;
};

}  // namespace Engine
