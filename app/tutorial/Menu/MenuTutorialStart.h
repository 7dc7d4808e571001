#pragma once

#include <vector>

#include "app/framework/DataStore/CoreGameData.h"
#include "app/tutorial/Menu/TutorialMenuStep.h"

// One menu tutorial as authored: the counter value it belongs to and its steps.
struct TutorialMenuControllerByLevel {
  int Level = 0;
  std::vector<TutorialMenuStep> Tutorial;
};

// The coin floors that make each tutorial's purchase or upgrade affordable.
struct MenuTutorialCoins {
  int Tutorial0 = 100;
  int CoinStartStep1 = 0;
  int Tutorial3 = 200;
  int Tutorial4 = 300;
};

// Whether tutorial `index` still teaches something to this profile (the campaign's frontier
// aside): the troop it buys is not bought and its deck slot is empty, the troop it upgrades is
// at level 0, a skill slot is free. Index 5 and above: never.
bool MenuTutorialNeeded(int index, const CoreGameData& profile);
// Its start values, in memory: the coin floor, and the troop and slot it works on as it needs them.
void ApplyMenuTutorialStart(int index, CoreGameData& profile, int& campaignLevel, const MenuTutorialCoins& coins);
