#pragma once

#include <random>

#include "app/framework/TutorialBattle.h"
#include "app/tutorial/FirstBattleScript.h"

namespace Sim {
class Frame;
}  // namespace Sim

// Keeps the own army topped up while it runs: each frame in which no more than AllyNumberKeep
// allied fighters stand, it sends one more troop at a random spawn point.
class TutorialSpawnAllyAuto {
 public:
  FirstBattleScript::AllySpawner Settings;
  // The content ids of the settings' addresses.
  Sim::AssetId troopPrototype, heathConfig, statConfig;
  int AllyNumberKeep = 0;
  int AllySpawned = 0;
  bool Running = false;

  void SetUp(int troopNumberKeep) {
    AllyNumberKeep = troopNumberKeep;
    Running = true;
  }
  void Stop() { Running = false; }
  void DoUpdate(TutorialBattle& battle);

 private:
  std::mt19937 random_;  // the same picks every run, so a run replays as it was watched
};

// Allied units that can fight: a health and an attack, team ALLY.
int AllyFighters(Sim::Frame& f);
