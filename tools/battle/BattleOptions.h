#pragma once
// Command line of fortline-battle.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Battle {

struct Options {
  std::string Match = "battle/test/Match";  // address of a MatchSetup asset
  std::string ContentDirectory;             // content/ of the source tree by default
  int32_t MaxTicks = 60 * 60 * 15;          // 15 minutes of battle time
  int Level = -1;                           // a campaign level (0-based) played instead of the match
  std::string Script;                       // a battle script file; none: PLAY at tick 0 only
  bool Quiet = false;                       // only the summary
  bool Dump = false;                        // print the whole last frame
  // Campaign play: the levels to play (0-based; empty: none) with a scripted player.
  std::vector<int> Levels;
  std::string Player = "bot";  // idle or bot
  // What the player's loadout lacks: troop kinds (troops.csv keys) and player skills (SkillConfig names).
  std::vector<std::string> Without;
  bool Timeline = false;  // campaign levels: the state every ten seconds, orders and casts
  int Jobs = 1;           // levels played at once, each in its own process
};

// The options, or the text to print (usage or the problem) when they are not usable.
struct Parsed {
  std::optional<Options> Value;
  std::string Message;
  bool IsHelp = false;
};

Parsed ParseOptions(const std::vector<std::string>& arguments, std::string defaultContent);

}  // namespace Battle
