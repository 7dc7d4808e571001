#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// What the battle scene reports of each battle it plays: its start, every
// player command as it is sent (its tick and its battle-script line
// "TICK: verb args", as battle_setup's script writer spells it) and its end.
// Each report is recorded as an event; with a commands file open, each
// battle's lines are also written as a script that
// `fortline-battle --level L --script FILE` replays.
class BattleRecord {
 public:
  // The first battle's script goes to `path`, later ones of the run to
  // "NAME-2.EXT", "NAME-3.EXT", ...
  static void WriteCommandsTo(const std::string& path);
  static void Close();

  // setupLine: a line the script starts with, not a command (the player's base, "0: base 2").
  static void Start(int level, const std::string& setupLine = "");
  static void Command(long long tick, const std::string& scriptLine);
  // result: as `fortline-battle` prints it (VICTORY, DEFEAT); checksum: the final frame's.
  static void End(const std::string& result, std::uint64_t checksum);
};

}  // namespace Engine
