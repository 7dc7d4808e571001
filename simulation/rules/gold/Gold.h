#pragma once
// The battle's gold: set-up at READY_FOR_PLAY, income, spending and the gold-mine upgrade.
#include <cstdint>

namespace Sim {

struct GameController;
struct GoldConfig;
class Frame;
class GameDataConfig;

// Base gold per interval and limit for the record's base and gold-mine levels; the multiplier
// starts at 1. Levels outside the gold tables give no income and a limit of 0.
void SetUpGold(GameController& game, const GoldConfig& gold);

// One tick of income while below the gold limit: every interval of the gold-mine level pays the
// base gold, scaled by the troop-count feedback and the multiplier, and raises the gold event.
void IncreaseGold(Frame& f, const GameDataConfig& rules, GameController& game);

// Pays `cost` when the gold covers it (never below zero); otherwise, and for a negative
// cost, nothing. The front end checks the price before it sends a build or a purchase.
void PayGold(GameController& game, int64_t cost);

// One gold-mine level up, paid without a test of the gold (the front end tests it);
// nothing at the top level.
void UpgradeGoldMine(Frame& f);

}  // namespace Sim
