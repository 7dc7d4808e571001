/*
 * Carries out purchases in a fixed order: availability, price, wallet check, then the charge and
 * the new record. Refusals return before the wallet or the record is written.
 */
#include "app/progression/TroopTrade.h"

namespace Progression {

namespace {

Trade Afford(const Wallet& wallet, const Price& price) {
  if (wallet.Gem < price.Gem) return Trade::NotEnoughGem;
  if (wallet.Coin < price.Coin) return Trade::NotEnoughCoin;
  return Trade::Done;
}

}  // namespace

Trade BuyTroop(const StatUpgrade& row, int frontier, Wallet& wallet, TroopStat& troop) {
  if (troop.IsPurchase || !TroopUnlocked(row, frontier)) return Trade::Unavailable;
  const Price price{row.PurchaseCost, 0};
  const Trade verdict = Afford(wallet, price);
  if (verdict != Trade::Done) return verdict;
  wallet.Coin -= price.Coin;
  // The earlier star is carried over while the level starts at 0.
  troop = TroopStat{0, troop.Star, true};
  return Trade::Done;
}

Trade BuyLevel(const CoreGameConfig& core, const StatUpgrade& row, Wallet& wallet, TroopStat& troop) {
  if (!troop.IsPurchase) return Trade::Unavailable;
  const std::optional<Price> price = UpgradePrice(core, row, troop);
  if (!price) return Trade::Unavailable;
  const Trade verdict = Afford(wallet, *price);
  if (verdict != Trade::Done) return verdict;
  // Raised on a copy, because RaiseLevel can still refuse; the wallet and the record are written
  // after it succeeds.
  TroopStat next = troop;
  if (!RaiseLevel(core, next)) return Trade::Unavailable;
  wallet.Coin -= price->Coin;
  wallet.Gem -= price->Gem;
  troop = next;
  return Trade::Done;
}

}  // namespace Progression
