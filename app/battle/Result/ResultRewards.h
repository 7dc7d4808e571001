#pragma once

#include "content/loader/tables/MapModeDriven.h"

// What a won battle changes, worked out from the level won (L), the campaign frontier (F,
// the first level not yet cleared) and the level table before anything is granted.
struct VictoryOutcome {
  int nextLevel = 0;          // the level the next battle plays
  bool markFinished = false;  // the frontier's dot is marked cleared
  int coins = 0;
  int gems = 0;  // first-clear gems; 0 on a replay and on the last level
  bool levelUp = false;
};

// A campaign victory: the level's coins; a first clear below the last level also its gems
// and a step of the frontier. The last level is never passed.
VictoryOutcome CampaignVictory(int level, int frontier, const MapModeDriven& table);
// The scripted first battle's victory: a fixed purse, and the next level bounded by the
// table as a campaign victory's is (never a row past the last one).
VictoryOutcome TutorialVictory(int level, int frontier, const MapModeDriven& table);

// Doubling a battle's reward by a rewarded video: granted once, however many videos were
// asked for and however many report their reward.
class RewardDoubling {
 public:
  // Whether this reward is the one that doubles; every later call answers false.
  bool Take() {
    if (taken_) return false;
    taken_ = true;
    return true;
  }
  bool Taken() const { return taken_; }

 private:
  bool taken_ = false;
};
