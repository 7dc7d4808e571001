/*
 * Checks the request, has PlayLevels run PlayLevel for the levels, and prints results as they
 * arrive. Finished outcomes wait in `ready` until all levels before them are printed; the summary
 * follows at the end.
 */
#include "tools/battle/campaign/Sweep.h"

#include <optional>

#include "tools/battle/campaign/Margins.h"
#include "tools/battle/campaign/ParallelPlay.h"
#include "battle_bot/Loadout.h"

namespace Campaign {

std::vector<LevelOutcome> Sweep(const Shipped& shipped, const SweepRequest& request, std::FILE* out,
                                std::FILE* progress) {
  Players::CheckLoadoutKeys(shipped.Tables, request.Without);
  const std::vector<int>& levels = request.Levels;
  const bool plays = request.Player != "idle";
  // Lines come out in level order, whatever order the workers finish in.
  std::vector<std::optional<LevelOutcome>> ready(levels.size());
  size_t printed = 0, done = 0;
  // Needs no lock of its own, because PlayLevels calls it for one outcome at a time.
  const auto arrived = [&](size_t index, const LevelOutcome& outcome) {
    ready[index] = outcome;
    ++done;
    // Blanks the progress line with 70 spaces and returns to its start.
    if (progress) std::fprintf(progress, "\r%70s\r", "");
    // If the second level finishes first, nothing is printed; when the first arrives, both lines
    // come out.
    for (; printed < levels.size() && ready[printed]; ++printed) {
      std::string line = Describe(*ready[printed]);
      if (plays)
        line += "  " + Players::Describe(
                           Players::SteadyLoadout(shipped.Content, shipped.Tables, levels[printed], request.Without));
      std::fprintf(out, "%s\n", line.c_str());
    }
    std::fflush(out);
    if (progress && done < levels.size()) std::fprintf(progress, "[%zu/%zu levels played] ...", done, levels.size());
    if (progress) std::fflush(progress);
  };
  if (progress) std::fprintf(progress, "[0/%zu levels played] ...", levels.size());
  // A timeline forces a single job, because battles running together would mix their lines in
  // `out`.
  const std::vector<LevelOutcome> outcomes = PlayLevels(
      levels, request.Timeline ? 1 : request.Jobs,
      [&](int level) {
        return PlayLevel(shipped, level, request.Player, MaxLevelTicks, request.Without,
                         request.Timeline ? out : nullptr);
      },
      arrived);

  std::string who = "player " + request.Player;
  for (const std::string& key : request.Without) who += " without " + key;
  PrintSummary(outcomes, who, out);
  return outcomes;
}

}  // namespace Campaign
