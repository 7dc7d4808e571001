#pragma once

#include "app/battle/Result/ResultRewards.h"

// The level table every result reads.
const MapModeDriven& LevelTable();
// The campaign frontier (the first level not yet cleared); 0 without the progress store.
int CampaignFrontier();

// Puts a victory into the game state and the stores (each saves at once) and into the menu's
// pending reward display. Without the game manager nothing is granted.
void GrantVictory(const VictoryOutcome& outcome);
