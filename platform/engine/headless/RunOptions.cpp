/*
 * Turns the command line into RunOptions in one pass from left to right, then checks the rules
 * that span several options, so the order of the options does not matter. A refusal is thrown as
 * RunOptionsError, and the caller then gets no half-filled result. Nothing is opened here: file
 * names are only stored, and a scene name is not looked up.
 */
#include "platform/engine/headless/RunOptions.h"

#include <cstdio>
#include <set>

#include "platform/engine/headless/Numbers.h"

namespace Engine {
namespace {

long long Whole(const std::string& option, const std::string& text, long long least) {
  long long v = 0;
  if (!ReadWholeNumber(text, least, v)) {
    throw RunOptionsError(option + " " + text + ": expected a whole number of at least " + std::to_string(least));
  }
  return v;
}

FrameFile ReadFrameFile(const std::string& option, const std::string& text) {
  const auto colon = text.find(':');
  // The split is at the first colon, so the path may hold more of them: "120:C:/a.png" gives frame
  // 120 and "C:/a.png". A colon at the very end means an empty path and is refused.
  if (colon == std::string::npos || colon + 1 == text.size()) {
    throw RunOptionsError(option + " " + text + ": expected FRAME:FILE, e.g. " + option + " 120:shot.png");
  }
  long long frame = 0;
  // A text such as ":shot.png" has an empty frame part, which ReadWholeNumber refuses.
  if (!ReadWholeNumber(text.substr(0, colon), 1, frame)) {
    throw RunOptionsError(option + " " + text + ": FRAME must be a whole number of at least 1");
  }
  return {frame, text.substr(colon + 1)};
}

void ReadSize(const std::string& text, GameOptions& game) {
  int w = 0, h = 0;
  char tail = 0;
  // The extra %c detects trailing text. "800x600" fills two values and passes, "800x600p" fills
  // three and "800x" only one, so both of those fail. The game options are changed only after the
  // limits hold as well.
  if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) {
    throw RunOptionsError("--size " + text + ": expected WIDTHxHEIGHT, each from 64 to 8192 pixels");
  }
  game.width = w;
  game.height = h;
}

// Shots and dumps must fall inside the run.
void CheckFrames(const RunOptions& o) {
  // Zero means --frames was not given, so the run has no known last frame to compare with.
  if (o.frames == 0) return;
  auto check = [&](const char* option, const std::vector<FrameFile>& files) {
    for (const auto& f : files) {
      if (f.frame > o.frames) {
        throw RunOptionsError(std::string(option) + " " + std::to_string(f.frame) + ":" + f.path +
                              ": the run ends at frame " + std::to_string(o.frames) + " (--frames)");
      }
    }
  };
  check("--shot", o.shots);
  check("--ui-dump", o.dumps);
}

}  // namespace

RunOptions ParseRunOptions(const std::vector<std::string>& arguments) {
  RunOptions o;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // Takes the word after the option and moves the loop past it, so that word is not read as an
    // option itself, even when it begins with dashes. The reference a still names the option for
    // the messages.
    auto value = [&]() -> std::string {
      if (i + 1 >= arguments.size()) throw RunOptionsError(a + " needs a value");
      return arguments[++i];
    };
    const bool repeatable = a == "--shot" || a == "--ui-dump";
    // The insert has a side effect, so the repeatable options must be ruled out before it. Values
    // do not get here, since value() has consumed them.
    if (!repeatable && a.rfind("--", 0) == 0 && !seen.insert(a).second) throw RunOptionsError(a + " is given twice");
    if (a == "--help" || a == "-h") {
      // Parsing goes on after a request for help, so a bad option elsewhere on the line is still
      // refused.
      o.help = true;
    } else if (a == "--headless") {
      o.game.headless = true;
    } else if (a == "--frames") {
      const std::string v = value();
      o.frames = Whole(a, v, 1);
    } else if (a == "--size") {
      ReadSize(value(), o.game);
    } else if (a == "--screenshot") {
      o.screenshot = value();
    } else if (a == "--shot") {
      o.shots.push_back(ReadFrameFile(a, value()));
    } else if (a == "--ui-dump") {
      o.dumps.push_back(ReadFrameFile(a, value()));
    } else if (a == "--input") {
      o.input = value();
    } else if (a == "--events") {
      o.events = value();
    } else if (a == "--commands") {
      o.commands = value();
    } else if (a == "--scene") {
      o.scene = value();
    } else if (a == "--draw-all") {
      o.drawAll = true;
    } else {
      // Words without dashes that are not an option's value end up here too.
      throw RunOptionsError("unknown option '" + a + "'");
    }
  }
  // Tested after the loop because --headless may come after --draw-all.
  if (o.drawAll && !o.game.headless) throw RunOptionsError("--draw-all needs --headless (a window draws every frame)");
  CheckFrames(o);
  return o;
}

const char* RunUsage() {
  // This text is not built from the parser, so an option added or changed in ParseRunOptions must
  // be edited here as well.
  return "usage: fortline [--headless] [--frames N] [--size WxH] [--scene SCENE] [--input FILE]\n"
         "                [--shot FRAME:FILE]... [--ui-dump FRAME:FILE]... [--events FILE] [--commands FILE]\n"
         "                [--screenshot FILE] [--draw-all]\n"
         "  --headless          no window (no display needed), a fixed 60 frames a second, silent\n"
         "  --frames N          stop after frame N (frames count from 1)\n"
         "  --size WxH          window or surface size in pixels (default 1280x720)\n"
         "  --scene SCENE       open a registered scene at once (an address, or a name: gallery = scenes/Gallery)\n"
         "  --input FILE        play an input script (README: \"The headless game\")\n"
         "  --shot FRAME:FILE   write that frame's picture as a PNG (repeatable)\n"
         "  --ui-dump FRAME:FILE  write what the interface shows at that frame as JSON (repeatable)\n"
         "  --events FILE       write what happens as JSON lines\n"
         "  --commands FILE     write each battle's player commands as a fortline-battle script\n"
         "  --screenshot FILE   write the last frame's picture as a PNG\n"
         "  --draw-all          headless, draw every frame (otherwise only the frames shot or dumped)\n"
         "exit status: 0 done, 1 the game failed or an output could not be written,\n"
         "             2 a bad option or a malformed input file, 3 an input script action failed\n";
}

}  // namespace Engine
