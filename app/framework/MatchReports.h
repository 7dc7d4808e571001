#pragma once

#include <functional>
#include <string>
#include <vector>

// What a battle took into the match events: per skill taken (at most three count), its
// catalogue index and how often it was used.
struct MatchSkills {
  std::vector<int> indices;
  std::vector<int> uses;
};

// What the match-end report tells analytics.
struct MatchEndReport {
  int Level = 0;
  int Stamina = 0;
  float PlayTime = 0;  // scaled seconds since the runner started
  std::string Result;  // NONE, VICTORY, DEFEAT, RESTART
  int CoinReward = 0;  // the level's Win or Lose coins; 0 for another result
  int Golddigamount = 0;
  MatchSkills Skills;
};

// The battle's match reports. The services connect them to analytics at start-up; unset,
// nothing is reported.
struct MatchReports {
  static inline std::function<void(int level, int stamina, const MatchSkills& skills)> Start;
  static inline std::function<void(const MatchEndReport&)> End;
};
