/*
 * Keeps the preferences in one map in memory, filled from a text file on first access and written
 * back whole after a change. Getters and setters reach the map through Values, which does the
 * loading, so a save cannot lose entries that were not yet read. A value is held as text with a
 * type letter, and a typed getter answers with its fallback when the letter is another.
 */
#include "platform/engine/Preferences.h"

#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Engine {
namespace {

// One line per key: type letter, tab, escaped key, tab, escaped value.
struct Value {
  char type = 's';  // s string, i int, f float
  std::string text;
};

struct PrefState {
  bool loaded = false;
  std::map<std::string, Value> values;
};

PrefState& S() {
  static PrefState state;
  return state;
}

// Tabs and line breaks separate fields and lines in the file, so they must not appear inside a
// field. Backslashes are doubled so that Unescape can tell a literal one from an escape.
std::string Escape(const std::string& in) {
  std::string out;
  for (char c : in) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::optional<std::string> Unescape(const std::string& in) {
  std::string out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    // A backslash with nothing after it, like an unknown escape, rejects the whole field.
    if (++i >= in.size()) return std::nullopt;
    switch (in[i]) {
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

std::map<std::string, Value>& Values() {
  auto& s = S();
  if (s.loaded) return s.values;
  // Set before reading, so a missing file is not tried again on each access.
  s.loaded = true;
  s.values.clear();
  const auto data = ReadFile(Preferences::FilePath());
  if (!data) return s.values;
  std::istringstream lines(*data);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (line.empty()) continue;
    const auto tab1 = line.find('\t');
    // tab2 is npos when either tab is missing, so the tests below need to look at it alone.
    const auto tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
    auto key = tab2 == std::string::npos ? std::nullopt : Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1));
    auto value = tab2 == std::string::npos ? std::nullopt : Unescape(line.substr(tab2 + 1));
    const char type = line[0];
    // The type letter must stand alone before the first tab. A bad line costs just itself, but
    // Store writes only the map, so the next save drops it from the file.
    if (tab1 != 1 || !key || !value || (type != 's' && type != 'i' && type != 'f')) {
      Log::Warning("Preferences: skipping damaged line " + std::to_string(number) + " of " + Preferences::FilePath());
      continue;
    }
    // If a key appears twice, the later line wins.
    s.values[*key] = Value{type, *value};
  }
  return s.values;
}

void Store() {
  std::string out;
  // The map is sorted, so lines come out in key order. An int 7 under volume becomes i, tab,
  // volume, tab, 7.
  for (const auto& [key, value] : Values()) {
    out += value.type;
    out += '\t' + Escape(key) + '\t' + Escape(value.text) + '\n';
  }
  // After a failed write the map keeps the change, and the next successful save includes it.
  if (!WriteFileAtomic(Preferences::FilePath(), out))
    Log::Error("Preferences: cannot write " + Preferences::FilePath());
}

void Set(const std::string& key, char type, std::string text) {
  // The type is replaced along with the text, so after SetInt on a string key GetString answers
  // its fallback.
  Values()[key] = Value{type, std::move(text)};
  Store();
}

template <class T>
T Parse(const std::string& text, T fallback) {
  T v{};
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // Reading stops at the first character that does not fit, so 12x gives 12. Text with no number
  // at its start, or one out of range, gives the fallback.
  return r.ec == std::errc{} ? v : fallback;
}

}  // namespace

bool Preferences::HasKey(const std::string& key) { return Values().count(key) != 0; }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  auto it = Values().find(key);
  return it == Values().end() || it->second.type != 's' ? fallback : it->second.text;
}

int Preferences::GetInt(const std::string& key, int fallback) {
  auto it = Values().find(key);
  return it == Values().end() || it->second.type != 'i' ? fallback : Parse<int>(it->second.text, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
  auto it = Values().find(key);
  return it == Values().end() || it->second.type != 'f' ? fallback : Parse<float>(it->second.text, fallback);
}

void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, 's', value); }
void Preferences::SetInt(const std::string& key, int value) { Set(key, 'i', std::to_string(value)); }

void Preferences::SetFloat(const std::string& key, float value) {
  char buffer[64];
  // Writes the shortest text that reads back as the same float, whatever the locale. It adds no
  // zero byte, so r.ptr marks the end.
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  Set(key, 'f', std::string(buffer, r.ptr));
}

void Preferences::DeleteKey(const std::string& key) {
  // Removing an absent key does not touch the file.
  if (Values().erase(key)) Store();
}

void Preferences::DeleteAll() {
  // Going through Values marks the store as loaded; otherwise Store would read the old entries
  // back in and save them again.
  Values().clear();
  Store();
}

std::string Preferences::FilePath() { return Application::PersistentDataPath() + "/preferences.txt"; }

void Preferences::Reload() { S().loaded = false; }

}  // namespace Engine
