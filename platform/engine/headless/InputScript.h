#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

enum class ScriptAction { Tap, Down, Move, Up, Drag, Wheel, Key, TapText, WaitText, WaitTappable, TapWorld, End };

// One action of an input script. Points are screen pixels from the top-left
// corner, as written (tap-world: the ground's x and z).
struct ScriptLine {
  int line = 0;         // in the file
  long long frame = 0;  // on the script's clock (a "+N" already counted from the line before)
  ScriptAction action = ScriptAction::End;
  Vector2 point;     // tap, down, move, up, wheel; a drag's start; tap-world's x and z
  Vector2 to;        // a drag's end
  int finger = 0;    // down, move, up
  int frames = 0;    // a drag's length; a wait's limit
  float wheel = 0;   // wheel steps, > 0 away from the player
  std::string text;  // tap-text, the waits; key's name
};

struct InputScript {
  std::string name;  // the file, for messages
  std::vector<ScriptLine> lines;
};

// A malformed script: the message is "FILE:LINE: reason".
class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Frames a wait-text or wait-tappable waits without a limit of its own.
constexpr int kDefaultWaitFrames = 600;

// Reads a script (one action a line: FRAME ACTION ARGS); points must lie on a
// screen of the given size. Throws InputScriptError.
InputScript ParseInputScript(const std::string& text, const std::string& name, int screenWidth, int screenHeight);
InputScript ReadInputScript(const std::string& path, int screenWidth, int screenHeight);

// The action's name as scripts write it.
const char* ActionName(ScriptAction action);

}  // namespace Engine
