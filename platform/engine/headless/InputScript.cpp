/*
 * Turns the text of an input script into checked ScriptLine records before anything is played.
 * Each raw line is split into words, its frame is resolved against the line before, its action is
 * looked up in one table that also holds the argument counts, and the arguments are then converted
 * by kind. The helpers throw std::invalid_argument with the bare reason. The parse loop catches it
 * and puts the file name and line number in front, so the first bad line ends the parse.
 */
#include "platform/engine/headless/InputScript.h"

#include <SDL_keyboard.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/engine/headless/Numbers.h"

namespace Engine {
namespace {

struct ActionForm {
  ScriptAction action;
  const char* name;
  const char* arguments;  // as the messages name them
  int required;
  int optional;
};

// Lookup by name, lookup by action, the argument count check and the messages all use this table.
// The array size must match the rows: a missing row would be filled with a null name, which FormOf
// would then compare against.
constexpr std::array<ActionForm, 12> kForms = {{
    {ScriptAction::Tap, "tap", "X Y", 2, 0},
    {ScriptAction::Down, "down", "F X Y", 3, 0},
    {ScriptAction::Move, "move", "F X Y", 3, 0},
    {ScriptAction::Up, "up", "F X Y", 3, 0},
    {ScriptAction::Drag, "drag", "X1 Y1 X2 Y2 FRAMES", 5, 0},
    {ScriptAction::Wheel, "wheel", "DY X Y", 3, 0},
    {ScriptAction::Key, "key", "NAME", 1, 0},
    {ScriptAction::TapText, "tap-text", "TEXT", 1, 0},
    {ScriptAction::WaitText, "wait-text", "TEXT [MAXFRAMES]", 1, 1},
    {ScriptAction::WaitTappable, "wait-tappable", "TEXT [MAXFRAMES]", 1, 1},
    {ScriptAction::TapWorld, "tap-world", "X Z", 2, 0},
    {ScriptAction::End, "end", "", 0, 0},
}};

constexpr int kFingers = 10;

// Splits a line into words; "double quotes" keep spaces (\" and \\ inside),
// and an unquoted word starting with # begins a comment.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    // Tested only where a word begins, so a # inside a word, as in a#b, or inside quotes stays
    // part of the text.
    if (line[i] == '#') break;
    std::string word;
    if (line[i] == '"') {
      bool closed = false;
      for (++i; i < line.size(); ++i) {
        // A backslash escapes only a quote or another backslash; before any other character it is
        // kept as written. So "say \"hi\"" reads as say "hi", while "a\n" keeps its backslash and
        // its n.
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[++i];
        } else if (line[i] == '"') {
          closed = true;
          // The word ends at the closing quote even when no space follows: "a"b gives the two
          // words a and b. An empty pair of quotes gives an empty word, which is why later steps
          // must cope with one.
          ++i;
          break;
        } else {
          word += line[i];
        }
      }
      if (!closed) throw std::invalid_argument("a quoted text has no closing quote");
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
    }
    words.push_back(std::move(word));
  }
  return words;
}

float Number(const std::string& word, const char* what) {
  // strtod sets errno on a range error but does not reset it on success, so an old value would
  // make a good number look bad.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  // An empty word leaves end on the terminator and would pass as fully read, so it has its own
  // test. The finite test refuses "inf" and "nan", which strtod accepts as spelled.
  if (word.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) {
    throw std::invalid_argument(std::string(what) + " '" + word + "' is not a number");
  }
  return static_cast<float>(v);
}

long long Whole(const std::string& word, const char* what, long long least) {
  long long v = 0;
  if (!ReadWholeNumber(word, least, v)) {
    throw std::invalid_argument(std::string(what) + " must be a whole number of at least " + std::to_string(least) +
                                ", not '" + word + "'");
  }
  return v;
}

struct Screen {
  int width, height;
};

Vector2 Point(const std::string& x, const std::string& y, const Screen& screen) {
  const Vector2 p{Number(x, "X"), Number(y, "Y")};
  // The far edges are excluded: on a 1280 pixel wide screen x may be 0 or 1279.5, but not 1280.
  if (p.x < 0 || p.y < 0 || p.x >= static_cast<float>(screen.width) || p.y >= static_cast<float>(screen.height)) {
    throw std::invalid_argument("the point " + x + "," + y + " is off the " + std::to_string(screen.width) + "x" +
                                std::to_string(screen.height) + " screen");
  }
  return p;
}

const ActionForm& FormOf(const std::string& name) {
  for (const auto& form : kForms) {
    if (name == form.name) return form;
  }
  std::string known;
  for (const auto& form : kForms) known += std::string(known.empty() ? "" : ", ") + form.name;
  throw std::invalid_argument("unknown action '" + name + "' (actions: " + known + ")");
}

// Fills the action's own fields from its arguments.
void ReadArguments(ScriptLine& line, const std::vector<std::string>& a, const Screen& screen) {
  // The arguments are indexed without checks because ReadLine has already compared their count
  // with the action's row in kForms. Changing a count there means changing the matching case here.
  switch (line.action) {
    case ScriptAction::Tap:
      line.point = Point(a[0], a[1], screen);
      break;
    case ScriptAction::Down:
    case ScriptAction::Move:
    case ScriptAction::Up:
      line.finger = static_cast<int>(Whole(a[0], "the finger F", 0));
      if (line.finger >= kFingers) {
        throw std::invalid_argument("the finger F is " + a[0] + "; fingers run from 0 to " +
                                    std::to_string(kFingers - 1));
      }
      line.point = Point(a[1], a[2], screen);
      break;
    case ScriptAction::Drag:
      line.point = Point(a[0], a[1], screen);
      line.to = Point(a[2], a[3], screen);
      line.frames = static_cast<int>(Whole(a[4], "FRAMES", 1));
      break;
    case ScriptAction::Wheel:
      line.wheel = Number(a[0], "DY");
      if (line.wheel == 0) throw std::invalid_argument("a wheel turn DY of 0 does nothing");
      line.point = Point(a[1], a[2], screen);
      break;
    case ScriptAction::Key:
      // Checked while reading, so a misspelled key stops the script before its first frame and not
      // halfway through a run.
      if (SDL_GetKeyFromName(a[0].c_str()) == SDLK_UNKNOWN) {
        throw std::invalid_argument("unknown key '" + a[0] + "' (key names as SDL writes them: Escape, Return, " +
                                    "Space, Backspace, A, F1, ...)");
      }
      line.text = a[0];
      break;
    case ScriptAction::TapText:
    case ScriptAction::WaitText:
    case ScriptAction::WaitTappable:
      if (a[0].empty()) throw std::invalid_argument("TEXT is empty");
      line.text = a[0];
      // Only the waits can have a second argument. A tap-text takes this path with one argument
      // and so carries the default as well, though playing it does not use the value.
      line.frames = a.size() > 1 ? static_cast<int>(Whole(a[1], "MAXFRAMES", 1)) : kDefaultWaitFrames;
      break;
    case ScriptAction::TapWorld:
      // There is no screen check here: these are ground coordinates, and whether they are in view
      // depends on the camera when the line plays.
      line.point = {Number(a[0], "X"), Number(a[1], "Z")};
      break;
    case ScriptAction::End:
      break;
  }
}

ScriptLine ReadLine(const std::vector<std::string>& words, long long previousFrame, const Screen& screen) {
  ScriptLine line;
  const std::string& when = words[0];
  // With the line before at frame 120, "+30" gives frame 150 and "+0" gives 120 again, so several
  // actions can share a frame. An empty first word, written as "", is not a plus and is refused as
  // a number below.
  if (when[0] == '+') {
    line.frame = previousFrame + Whole(when.substr(1), "the frame step after +", 0);
    if (line.frame < 1) throw std::invalid_argument("frames count from 1, and +0 on the first line is frame 0");
  } else {
    line.frame = Whole(when, "FRAME (a frame number from 1, or +N)", 1);
    // Frames may repeat but not go back. The player walks the lines in order and relies on this.
    if (line.frame < previousFrame) {
      throw std::invalid_argument("frame " + when + " comes before the line above (frame " +
                                  std::to_string(previousFrame) + ")");
    }
  }
  if (words.size() < 2) throw std::invalid_argument("an action must follow the frame");
  const ActionForm& form = FormOf(words[1]);
  line.action = form.action;
  const std::vector<std::string> arguments(words.begin() + 2, words.end());
  const int given = static_cast<int>(arguments.size());
  // A wait has one required and one optional argument, so it accepts one or two; a tap accepts
  // exactly two.
  if (given < form.required || given > form.required + form.optional) {
    throw std::invalid_argument(
        std::string(form.name) + " takes " +
        (form.required + form.optional == 0 ? std::string("no arguments") : std::string(form.arguments)) +
        ", but the line gives " + std::to_string(given) + " argument" + (given == 1 ? "" : "s"));
  }
  ReadArguments(line, arguments, screen);
  return line;
}

}  // namespace

const char* ActionName(ScriptAction action) {
  for (const auto& form : kForms) {
    if (form.action == action) return form.name;
  }
  // Reached only by an action that has no row in the table.
  return "?";
}

InputScript ParseInputScript(const std::string& text, const std::string& name, int screenWidth, int screenHeight) {
  InputScript script;
  script.name = name;
  const Screen screen{screenWidth, screenHeight};
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  long long previousFrame = 0;  // a first "+N" counts from the start
  while (std::getline(in, raw)) {
    ++number;
    // Scripts saved with Windows line ends keep a carriage return after getline, because the file
    // is read in binary mode.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    try {
      const auto words = Words(raw);
      // Blank and comment lines are skipped after they are counted, so messages still give the
      // line number an editor shows. They may also follow the end action.
      if (words.empty()) continue;
      if (!script.lines.empty() && script.lines.back().action == ScriptAction::End) {
        throw std::invalid_argument("nothing may follow the end (line " + std::to_string(script.lines.back().line) +
                                    ")");
      }
      ScriptLine line = ReadLine(words, previousFrame, screen);
      line.line = number;
      previousFrame = line.frame;
      script.lines.push_back(std::move(line));
    } catch (const std::invalid_argument& e) {
      // InputScriptError is not an invalid_argument, so it leaves the loop and is not wrapped a
      // second time.
      throw InputScriptError(name + ":" + std::to_string(number) + ": " + e.what());
    }
  }
  return script;
}

InputScript ReadInputScript(const std::string& path, int screenWidth, int screenHeight) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputScriptError(path + ": cannot read the input file");
  // An empty file leaves this text empty, which parses to a script without lines and is not an
  // error.
  std::ostringstream text;
  text << in.rdbuf();
  return ParseInputScript(text.str(), path, screenWidth, screenHeight);
}

}  // namespace Engine
