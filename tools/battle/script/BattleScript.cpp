#include "tools/battle/script/BattleScript.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace BattleScript {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> SplitWords(std::string_view s) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

}  // namespace

int64_t ParseInteger(std::string_view text, int64_t min, int64_t max) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw ScriptError("not a whole number: \"" + std::string(text) + "\"");
  if (value < min || value > max)
    throw ScriptError(std::string(text) + " is outside [" + std::to_string(min) + ", " + std::to_string(max) + "]");
  return value;
}

Sim::Fixed ParseFixed(std::string_view text) {
  try {
    return Sim::Fixed::Parse(text);
  } catch (const std::invalid_argument& e) {
    throw ScriptError("\"" + std::string(text) + "\": " + e.what());
  }
}

Sim::FixedVector3 ParseVector(std::string_view text) {
  Sim::Fixed parts[3];
  for (int k = 0; k < 3; ++k) {
    size_t comma = text.find(',');
    if ((k < 2) != (comma != std::string_view::npos))
      throw ScriptError("a vector is three numbers x,y,z: \"" + std::string(text) + "\"");
    parts[k] = ParseFixed(text.substr(0, comma));
    text = k < 2 ? text.substr(comma + 1) : std::string_view{};
  }
  return {parts[0], parts[1], parts[2]};
}

void ScriptLine::Fail(std::string_view what) const {
  throw ScriptError("script line " + std::to_string(Number) + " (" + Verb + "): " + std::string(what));
}

const std::string& ScriptLine::Text(std::string_view key) const {
  auto it = Args.find(key);
  if (it == Args.end()) Fail("missing " + std::string(key) + "=");
  return it->second;
}

int64_t ScriptLine::Integer(std::string_view key, int64_t min, int64_t max) const {
  try {
    return ParseInteger(Text(key), min, max);
  } catch (const ScriptError& e) {
    Fail(std::string(key) + ": " + e.what());
  }
}

Sim::FixedVector3 ScriptLine::Vector(std::string_view key) const {
  try {
    return ParseVector(Text(key));
  } catch (const ScriptError& e) {
    Fail(std::string(key) + ": " + e.what());
  }
}

const std::string& ScriptLine::Word() const {
  if (Words.size() != 1) Fail("expects one value after the verb");
  return Words.front();
}

std::vector<ScriptLine> ParseScript(std::string_view text) {
  std::vector<ScriptLine> lines;
  int number = 0;
  for (size_t pos = 0; pos < text.size();) {
    ++number;
    size_t eol = std::min(text.find('\n', pos), text.size());
    std::string_view raw = text.substr(pos, eol - pos);
    pos = eol + 1;
    std::string_view body = Trim(raw.substr(0, raw.find('#')));
    if (body.empty()) continue;
    std::string where = "script line " + std::to_string(number) + ": ";
    size_t colon = body.find(':');
    if (colon == std::string_view::npos) throw ScriptError(where + "expected \"tick: command\"");
    ScriptLine line;
    line.Number = number;
    try {
      line.Tick = ParseInteger(Trim(body.substr(0, colon)), 0, INT64_MAX);
    } catch (const ScriptError& e) {
      throw ScriptError(where + "tick: " + e.what());
    }
    if (!lines.empty() && line.Tick < lines.back().Tick)
      throw ScriptError(where + "tick " + std::to_string(line.Tick) + " comes before the previous line's tick " +
                        std::to_string(lines.back().Tick));
    auto words = SplitWords(body.substr(colon + 1));
    if (words.empty()) throw ScriptError(where + "no command after the tick");
    line.Verb = std::string(words.front());
    for (size_t i = 1; i < words.size(); ++i) {
      size_t eq = words[i].find('=');
      if (eq == std::string_view::npos) {
        line.Words.emplace_back(words[i]);
      } else if (!line.Args.emplace(std::string(words[i].substr(0, eq)), std::string(words[i].substr(eq + 1))).second) {
        line.Fail("argument " + std::string(words[i].substr(0, eq)) + " given twice");
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace BattleScript
