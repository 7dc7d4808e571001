/*
 * Logs the course of battles as events and, when a path is set, also writes the commands of each
 * battle to a script file. WriteCommandsTo starts a fresh count; after that each battle goes
 * through Start, any number of Command calls and End. One static state holds the path, the battle
 * number, the level and the open file. Events are recorded whether or not a file can be written.
 */
#include "platform/engine/headless/BattleRecord.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"
#include "platform/engine/headless/Events.h"

namespace Engine {
namespace {

struct BattleRecordState {
  std::string path;  // empty: no commands file
  int battles = 0;
  int level = 0;
  std::ofstream script;
};

BattleRecordState& S() {
  static BattleRecordState state;
  return state;
}

// Always 16 digits with leading zeros, so 255 becomes 00000000000000ff; the 17th char holds the
// terminator.
std::string Hex(std::uint64_t checksum) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(checksum));
  return text;
}

// The n-th battle's (from 1) script of a run writing to `path`.
std::string CommandsFileOf(const std::string& path, int battle) {
  // The first battle uses the path as given; later ones get a number before the extension, so
  // "run.txt" becomes "run-3.txt" for the third.
  if (battle <= 1) return path;
  const std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + "-" + std::to_string(battle) + p.extension().string())).string();
}

}  // namespace

void BattleRecord::WriteCommandsTo(const std::string& path) {
  Close();
  // Also resets the battle count, so the next battle writes to the plain path again.
  S() = BattleRecordState{};
  S().path = path;
}

void BattleRecord::Close() {
  if (S().script.is_open()) S().script.close();
}

void BattleRecord::Start(int level, const std::string& setupLine) {
  auto& s = S();
  ++s.battles;
  s.level = level;
  Events::Record("battle_start", {{"level", level}, {"battle", s.battles}});
  if (s.path.empty()) return;
  // Needed when the previous battle never reached End: opening a stream that is still open fails.
  Close();
  const std::string file = CommandsFileOf(s.path, s.battles);
  s.script.open(file, std::ios::out | std::ios::trunc);
  if (!s.script) {
    Log::Error("Cannot write the commands file " + file);
    // The stream stays closed, so Command goes on recording events and skips the file.
    return;
  }
  s.script << "# level " << level << ": the player's commands, as `fortline-battle --level " << level
           << " --script FILE` replays them\n";
  // The setup line must precede the commands, so it is written before any of them can arrive.
  if (!setupLine.empty()) s.script << setupLine << '\n';
  s.script.flush();
}

void BattleRecord::Command(long long tick, const std::string& scriptLine) {
  Events::Record("command", {{"tick", tick}, {"text", scriptLine}});
  if (!S().script.is_open()) return;
  S().script << scriptLine << '\n';
  // Flushed per command, so the script is complete up to the last one even if the process dies in
  // the middle of a battle.
  S().script.flush();
}

void BattleRecord::End(const std::string& result, std::uint64_t checksum) {
  Events::Record("battle_end",
                 {{"level", S().level}, {"battle", S().battles}, {"result", result}, {"checksum", Hex(checksum)}});
  // Commands arriving after this are still recorded as events but reach no file until the next
  // Start.
  Close();
}

}  // namespace Engine
