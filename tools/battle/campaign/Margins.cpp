/*
 * Adds up level outcomes in Stretch records, one for the whole sweep and one for each run of
 * LevelsPerStretch levels, and prints them as a headline followed by a row per stretch. Sums are
 * kept while adding and turned into means at printing time, where a count guards each division.
 */
#include "tools/battle/campaign/Margins.h"

#include <algorithm>
#include <map>

namespace Campaign {
namespace {

double Seconds(int64_t ticks) { return static_cast<double>(ticks) / 60.0; }

// Played counts all outcomes, but a level that ended with neither victory nor defeat adds to
// neither Won nor Lost; the summary derives the unfinished ones as Played - Won - Lost.
struct Stretch {
  int Played = 0, Won = 0, Lost = 0;
  // BaseMin starts at the full 100 so that the first victory can lower it; it is printed only for
  // stretches with a win.
  int BaseSum = 0, BaseMin = 100, WallSum = 0;
  int64_t WonTicks = 0, WonTicksMax = 0;
  int64_t TimerSum = 0;
  int Timed = 0;  // won levels with a mode timer
  int64_t LostTicks = 0;
  int Defense = 0, DefenseFellEarly = 0;

  void Add(const LevelOutcome& o) {
    ++Played;
    if (o.Mode == Sim::MapMode::Defense) ++Defense;
    if (o.Result == Sim::GameResuilt::VICTORY) {
      ++Won;
      BaseSum += o.BaseHealthPercent;
      BaseMin = std::min(BaseMin, o.BaseHealthPercent);
      WallSum += o.WallHealthPercent;
      WonTicks += o.Ticks;
      WonTicksMax = std::max(WonTicksMax, o.Ticks);
      // Timed is counted apart from Won because a stretch can mix modes, and the timer mean must
      // divide by Conquer wins alone.
      if (o.Mode == Sim::MapMode::Conquer) TimerSum += o.TimerLeftTicks, ++Timed;
    } else if (o.Result == Sim::GameResuilt::DEFEAT) {
      ++Lost;
      LostTicks += o.Ticks;
      if (o.Mode == Sim::MapMode::Defense && o.TimerLeftTicks > 0) ++DefenseFellEarly;
    }
  }
};

}  // namespace

uint64_t SweepChecksum(const std::vector<LevelOutcome>& outcomes) {
  uint64_t hash = 1469598103934665603ull;
  // Multiplying after each xor makes the order of the outcomes matter; the unsigned product simply
  // wraps on overflow.
  for (const LevelOutcome& o : outcomes) hash = (hash ^ o.Checksum) * 1099511628211ull;
  return hash;
}

void PrintSummary(const std::vector<LevelOutcome>& outcomes, const std::string& who, std::FILE* out) {
  Stretch all;
  std::map<int, Stretch> stretches;
  for (const LevelOutcome& o : outcomes) {
    all.Add(o);
    // Level is 0-based: levels 0 to 9 fall into stretch 0, printed as 1-10, and level 23 into
    // stretch 2, printed as 21-30.
    stretches[o.Level / LevelsPerStretch].Add(o);
  }
  int64_t ticks = 0;
  for (const LevelOutcome& o : outcomes) ticks += o.Ticks;
  std::fprintf(out, "%s: %d won, %d lost, %d unfinished of %d levels; %.1f minutes of battle; sweep checksum %016llx\n",
               who.c_str(), all.Won, all.Lost, all.Played - all.Won - all.Lost, all.Played, Seconds(ticks) / 60.0,
               static_cast<unsigned long long>(SweepChecksum(outcomes)));
  if (all.Defense > 0)
    std::fprintf(out, "Defense levels lost before the timer: %d of %d\n", all.DefenseFellEarly, all.Defense);
  std::fprintf(
      out, "margins by stretch (won: own base and wall left, battle time, Conquer timer left; lost: time to fall):\n");
  for (const auto& [index, s] : stretches) {
    std::fprintf(out, "  levels %2d-%2d: won %2d/%-2d", index * LevelsPerStretch + 1, (index + 1) * LevelsPerStretch,
                 s.Won, s.Played);
    // Percent means are integer divisions, so 64 and 71 average to 67.
    if (s.Won > 0)
      std::fprintf(out, "  base mean %3d%% min %3d%%  wall mean %3d%%  time mean %5.1f s max %5.1f s",
                   s.BaseSum / s.Won, s.BaseMin, s.WallSum / s.Won, Seconds(s.WonTicks) / s.Won,
                   Seconds(s.WonTicksMax));
    if (s.Timed > 0) std::fprintf(out, "  timer left mean %5.1f s", Seconds(s.TimerSum) / s.Timed);
    if (s.Lost > 0)
      std::fprintf(out, "  lost %d, falling after %5.1f s on average", s.Lost, Seconds(s.LostTicks) / s.Lost);
    std::fprintf(out, "\n");
  }
}

}  // namespace Campaign
