#include "simulation/rules/gold/Gold.h"

#include <algorithm>

#include "simulation/rules/common/Battle.h"
#include "simulation/rules/common/Tables.h"
#include "simulation/schema/config/GoldLimit.h"

namespace Sim {
namespace {

// The base gold per interval of a base level and gold-mine level, 0 outside the tables.
Fixed BaseTrigger(const GoldConfig& gold, int64_t levelBase, int64_t levelGoldMine) {
  const GoldBaseOnLevel* row = TableAt(gold.GoldTriggers, levelBase);
  const i32* trigger = row ? TableAt(row->GoldTriggers, levelGoldMine) : nullptr;
  return Fixed::FromInt(trigger ? *trigger : 0);
}

}  // namespace

void SetUpGold(GameController& game, const GoldConfig& gold) {
  game.RealGoldTrigger = game.CurGoldTrigger = BaseTrigger(gold, game.LevelBase, game.LevelGoldMine);
  game.Multi = Fixed::One();
  game.MaxGold = GoldLimit(gold, game.LevelGoldMine).value_or(0);
}

void PayGold(GameController& game, int64_t cost) {
  if (cost < 0 || game.CurrentGold < cost) return;
  game.CurrentGold = static_cast<i32>(std::max<int64_t>(0, game.CurrentGold - cost));
}

void UpgradeGoldMine(Frame& f) {
  GameController& game = Game(f);
  const auto* rules = f.FindAsset<GameDataConfig>(game.GameData.Id);
  if (!rules) return;
  const GoldConfig& gold = rules->GoldConfig;
  int64_t next = int64_t{game.LevelGoldMine} + 1;
  const i32* price = TableAt(gold.UpgradeCosts, next);
  if (!price) return;
  game.LevelGoldMine = static_cast<byte>(next);
  game.CurrentGold = static_cast<i32>(std::max<int64_t>(0, int64_t{game.CurrentGold} - *price));
  game.CurGoldTrigger = game.RealGoldTrigger = BaseTrigger(gold, game.LevelBase, next);
  game.MaxGold = GoldLimit(gold, next).value_or(0);
}

void IncreaseGold(Frame& f, const GameDataConfig& rules, GameController& game) {
  std::optional<int32_t> limit = GoldLimit(rules.GoldConfig, game.LevelGoldMine);
  const Fixed* interval = TableAt(rules.GoldConfig.TimeTriggers, game.LevelGoldMine);
  if (!limit || !interval || game.CurrentGold >= *limit) return;
  game.CurrentTimeGold += f.DeltaTime();
  if (game.CurrentTimeGold < *interval) return;
  game.CurrentTimeGold = Fixed::Zero();

  // Rows rise by troop count; the last row the army reaches (the later of equal rows) applies.
  Fixed base = game.RealGoldTrigger;
  const auto& feedback = rules.PercentFeedBackGoldTriggers;
  for (size_t k = feedback.size(); k-- > 0;) {
    const FeedBackGoldTrigger& row = feedback[k];
    if (row.AmountTroop > game.TotalTroops) continue;
    game.CurGoldTrigger = game.RealGoldTrigger * row.Percent;
    game.ColorTrigger = static_cast<ColorGoldTrigger>(k);
    base = game.CurGoldTrigger;
    break;
  }
  int64_t gain = (base * game.Multi).FloorToInt();
  // A payment that would pass the limit fills the gold to the limit.
  game.CurrentGold = static_cast<i32>(std::clamp<int64_t>(int64_t{game.CurrentGold} + gain, INT32_MIN, *limit));
  // Only the event's field is 16 bits wide; the gold itself gets the whole gain.
  GameEvents::OnTriggerGold(f, static_cast<i16>(std::clamp<int64_t>(gain, INT16_MIN, INT16_MAX)), game.ColorTrigger);
}

}  // namespace Sim
