#include "tools/battle/BattleOptions.h"

#include <charconv>

namespace Battle {
namespace {

constexpr const char* Usage =
    "usage: fortline-battle [MATCH] [--script FILE] [--ticks N] [--content DIR] [--quiet] [--dump]\n"
    "  MATCH          address of a MatchSetup asset (default battle/test/Match)\n"
    "  --script FILE  the player's commands, one \"tick: command\" a line (default: \"0: state PLAY\")\n"
    "  --ticks N      stop after N ticks (60 a second) if the battle has not ended\n"
    "  --content DIR  the content directory (default: the source tree's content/)\n"
    "  --quiet        print the summary only\n"
    "  --dump         print the whole last frame\n";

}  // namespace

Parsed ParseOptions(const std::vector<std::string>& arguments, std::string defaultContent) {
  Options options;
  options.ContentDirectory = std::move(defaultContent);
  bool matchGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    auto value = [&]() -> const std::string* { return i + 1 < arguments.size() ? &arguments[++i] : nullptr; };
    if (a == "--help" || a == "-h") return {std::nullopt, Usage, true};
    if (a == "--quiet") {
      options.Quiet = true;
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
    } else if (!a.empty() && a[0] != '-' && !matchGiven) {
      options.Match = a;
      matchGiven = true;
    } else {
      return {std::nullopt, "unknown argument \"" + a + "\"\n" + std::string(Usage)};
    }
  }
  return {options, "", false};
}

}  // namespace Battle
