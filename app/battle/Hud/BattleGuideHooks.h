#pragma once

// Lets the player's guides see the battle's HUD, sites and gold (app/framework/BattleGuide.h).
void ConnectBattleGuide();
