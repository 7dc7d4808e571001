#include "tools/battle/campaign/Sweep.h"

namespace Campaign {

std::vector<LevelOutcome> Sweep(const Shipped& shipped, const std::vector<int>& levels, const std::string& player,
                                std::FILE* out, std::FILE* progress) {
  std::vector<LevelOutcome> outcomes;
  int won = 0, lost = 0, unfinished = 0;
  int64_t ticks = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (progress) std::fprintf(progress, "\r[%zu/%zu] playing level %d ...", i + 1, levels.size(), levels[i] + 1);
    if (progress) std::fflush(progress);
    LevelOutcome outcome = PlayLevel(shipped, levels[i], player);
    if (progress) std::fprintf(progress, "\r%60s\r", "");
    std::fprintf(out, "%s\n", Describe(outcome).c_str());
    std::fflush(out);
    if (outcome.Result == Sim::GameResuilt::VICTORY) ++won;
    else if (outcome.Result == Sim::GameResuilt::DEFEAT) ++lost;
    else ++unfinished;
    ticks += outcome.Ticks;
    outcomes.push_back(outcome);
  }
  std::fprintf(out, "player %s: %d won, %d lost, %d unfinished of %zu levels; %.1f minutes of battle\n", player.c_str(),
               won, lost, unfinished, levels.size(), static_cast<double>(ticks) / 3600.0);
  return outcomes;
}

}  // namespace Campaign
