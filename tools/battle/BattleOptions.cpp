/*
 * Turns command-line arguments into an Options value, or into a message saying why they were
 * refused. ParseOptions walks the arguments once from left to right and stops at the first bad
 * one, leaving level lists to ParseLevels. Rules about which options go together wait until after
 * the loop, so they hold in whatever order the options were given. Levels are counted from 1 in
 * the arguments and from 0 in Options. Nothing is printed here; the text goes back in the result.
 */
#include "tools/battle/BattleOptions.h"

#include <algorithm>
#include <charconv>

namespace Battle {
namespace {

constexpr const char* Usage =
    "usage: fortline-battle [MATCH | --level L] [--script FILE] [--ticks N] [--content DIR] [--quiet] [--dump]\n"
    "       fortline-battle --campaign [--levels L,L,...] [--player idle|bot] [--without KEY]... [--jobs N]\n"
    "                       [--timeline] [--content DIR] [--quiet]\n"
    "  MATCH          address of a MatchSetup asset (default battle/test/Match); battle/tutorial/Match\n"
    "                 is the tutorial's first battle, which ends when it is won (its boss is down)\n"
    "  --level L      campaign level L (1 to 40) instead of a match, as the front end sets it up\n"
    "  --script FILE  the player's commands, one \"tick: command\" a line (default: \"0: state PLAY\");\n"
    "                 a line \"0: base N\" sets the player's base level (a campaign level's default is 0)\n"
    "  --ticks N      stop after N ticks (60 a second) if the battle has not ended\n"
    "  --content DIR  the content directory (default: the source tree's content/)\n"
    "  --quiet        print the summary only\n"
    "  --dump         print the whole last frame\n"
    "  --campaign     play the campaign's levels headless, one line per level and a summary\n"
    "  --levels L,... the levels to play, as the player sees them (1 to 40; default: all)\n"
    "  --player KIND  idle (starts play, then watches) or bot (plays sensibly; the default)\n"
    "  --without KEY  the player's loadout lacks this troop kind (sword, ranger, spear, scout, catapult)\n"
    "                 or player skill (ATTACK_POWER_UP, FAST_MOVE, FAST_WORK, THUNDER_STORM, HELL_FRAME,\n"
    "                 EARTH_QUAKE): it fills the slot as if the key were not unlocked; may be repeated\n"
    "  --jobs N       play N levels at once, on as many threads (default 1)\n"
    "  --timeline     campaign levels: print the battle's state every ten seconds and the bot's orders and casts\n";

// The usage text and the error messages spell out 40 themselves, so a change here must be made
// there too.
constexpr int CampaignLevels = 40;

// "1,20,40" -> {0, 19, 39}; false when an entry is not a level.
bool ParseLevels(const std::string& text, std::vector<int>& levels) {
  levels.clear();
  std::size_t start = 0;
  // The <= lets an empty last entry be seen: after "1," start equals the size, the empty range
  // does not parse and the list is refused. Empty text fails the same way. After a proper last
  // entry, start is one past the size and the loop ends.
  while (start <= text.size()) {
    // With no comma left, find returns npos, the largest value, and min cuts it to the end of the
    // text.
    const std::size_t end = std::min(text.find(',', start), text.size());
    int level = 0;
    const auto [next, error] = std::from_chars(text.data() + start, text.data() + end, level);
    // Parsing must use up the whole entry, so "3x" fails, as does " 3", since from_chars skips no
    // spaces. On failure the list may already hold earlier entries.
    if (error != std::errc{} || next != text.data() + end || level < 1 || level > CampaignLevels) return false;
    levels.push_back(level - 1);
    start = end + 1;
  }
  return true;
}

}  // namespace

// The result holds the options, a text and a flag that is true only for a help request, which lets
// the caller tell help from an error.
Parsed ParseOptions(const std::vector<std::string>& arguments, std::string defaultContent) {
  Options options;
  options.ContentDirectory = std::move(defaultContent);
  bool matchGiven = false;
  // Only the first is kept, to name it in the message if no levels were chosen.
  std::string campaignOption;  // the first option that only a campaign sweep reads
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // Steps i forward, so the loop does not see the value as an option of its own. Null means the
    // arguments ended.
    auto value = [&]() -> const std::string* { return i + 1 < arguments.size() ? &arguments[++i] : nullptr; };
    if (a == "--help" || a == "-h") return {std::nullopt, Usage, true};
    if (a == "--quiet") {
      options.Quiet = true;
    } else if (a == "--timeline") {
      options.Timeline = true;
      if (campaignOption.empty()) campaignOption = a;
    } else if (a == "--dump") {
      options.Dump = true;
    } else if (a == "--script") {
      const std::string* file = value();
      if (!file) return {std::nullopt, "--script needs a file\n" + std::string(Usage)};
      options.Script = *file;
    } else if (a == "--ticks") {
      const std::string* n = value();
      int32_t ticks = 0;
      if (!n || std::from_chars(n->data(), n->data() + n->size(), ticks).ec != std::errc{} || ticks <= 0)
        return {std::nullopt, "--ticks needs a positive number of ticks\n" + std::string(Usage)};
      options.MaxTicks = ticks;
    } else if (a == "--content") {
      const std::string* dir = value();
      if (!dir) return {std::nullopt, "--content needs a directory\n" + std::string(Usage)};
      options.ContentDirectory = *dir;
    } else if (a == "--campaign") {
      // Fills in all levels only if none are chosen yet, while --levels replaces the list. So
      // "--campaign --levels 3" and "--levels 3 --campaign" both play just level 3.
      if (options.Levels.empty())
        for (int level = 0; level < CampaignLevels; ++level) options.Levels.push_back(level);
    } else if (a == "--level") {
      const std::string* text = value();
      std::vector<int> level;
      // The list parser is reused, so the size test is what refuses "3,4". "--level 7" is stored
      // as 6.
      if (!text || !ParseLevels(*text, level) || level.size() != 1)
        return {std::nullopt, "--level needs one level from 1 to 40\n" + std::string(Usage)};
      options.Level = level.front();
    } else if (a == "--levels") {
      const std::string* list = value();
      if (!list || !ParseLevels(*list, options.Levels))
        return {std::nullopt, "--levels needs levels from 1 to 40, separated by commas\n" + std::string(Usage)};
    } else if (a == "--player") {
      const std::string* kind = value();
      if (!kind || (*kind != "idle" && *kind != "bot"))
        return {std::nullopt, "--player needs idle or bot\n" + std::string(Usage)};
      options.Player = *kind;
      if (campaignOption.empty()) campaignOption = a;
    } else if (a == "--without") {
      const std::string* key = value();
      if (!key || key->empty())
        return {std::nullopt, "--without needs a troop kind or a player skill\n" + std::string(Usage)};
      // The key is not compared with the known names here; each repeat adds another.
      options.Without.push_back(*key);
      if (campaignOption.empty()) campaignOption = a;
    } else if (a == "--jobs") {
      const std::string* n = value();
      int jobs = 0;
      if (!n || std::from_chars(n->data(), n->data() + n->size(), jobs).ec != std::errc{} || jobs <= 0 || jobs > 64)
        return {std::nullopt, "--jobs needs a number from 1 to 64\n" + std::string(Usage)};
      options.Jobs = jobs;
      // The first bare word is the match; a second one falls through to the unknown argument
      // error.
      if (campaignOption.empty()) campaignOption = a;
    } else if (!a.empty() && a[0] != '-' && !matchGiven) {
      options.Match = a;
      matchGiven = true;
    } else {
      return {std::nullopt, "unknown argument \"" + a + "\"\n" + std::string(Usage)};
    }
  }
  // Level 0 is a real level, so a negative value is what marks the option as not given.
  if (options.Level >= 0 && (matchGiven || !options.Levels.empty()))
    return {std::nullopt,
            "--level plays one campaign level: it goes with neither a MATCH nor --levels or --campaign\n" +
                std::string(Usage)};
  // Also catches "--level 3 --timeline", because --level leaves the Levels list empty.
  if (!campaignOption.empty() && options.Levels.empty())
    return {std::nullopt, campaignOption + " goes with --campaign or --levels\n" + std::string(Usage)};
  if (!options.Script.empty() && !options.Levels.empty())
    return {std::nullopt, "--script plays one battle: with a campaign level, --level L\n" + std::string(Usage)};
  return {options, "", false};
}

}  // namespace Battle
