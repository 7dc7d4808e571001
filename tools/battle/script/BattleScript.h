#pragma once
// A battle script: one command per line, "tick: verb key=value ...", read by the headless
// runner. Blank lines and text after '#' are ignored. Ticks never go backwards.
//
//   0:   state PLAY
//   30:  pay 100
//   200: build site=0 troop=troops/swordman.json pos=-10,0,4 deploy=0 flag=-8,0,4
//   260: buy site=0 star=0 level=2
//   400: order attack
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/FixedVector.h"

namespace BattleScript {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptLine {
  int Number = 0;  // line number in the script, from 1
  int64_t Tick = 0;
  std::string Verb;
  std::vector<std::string> Words;  // bare words after the verb, in order
  std::map<std::string, std::string, std::less<>> Args;

  // The argument, or a ScriptError naming the line when it is missing or malformed.
  const std::string& Text(std::string_view key) const;
  int64_t Integer(std::string_view key, int64_t min, int64_t max) const;
  Sim::FixedVector3 Vector(std::string_view key) const;
  // The single bare word after the verb ("state PLAY", "pay 100").
  const std::string& Word() const;

  [[noreturn]] void Fail(std::string_view what) const;
};

std::vector<ScriptLine> ParseScript(std::string_view text);

// Parsers shared with the argument accessors; they throw ScriptError on bad text.
int64_t ParseInteger(std::string_view text, int64_t min, int64_t max);
Sim::Fixed ParseFixed(std::string_view text);
Sim::FixedVector3 ParseVector(std::string_view text);

}  // namespace BattleScript
