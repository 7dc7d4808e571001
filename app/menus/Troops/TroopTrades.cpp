/*
 * Runs a troop trade as one sequence: copy the wallet and record, let the rule decide, write back,
 * save, then notify. Buy and LevelUp supply just the rule and the coin source, so Apply is the one
 * place that touches the profile.
 */
#include "app/menus/Troops/TroopTrades.h"

#include <functional>

namespace TroopTrades {

namespace {

using Rule = std::function<Progression::Trade(Progression::Wallet&, TroopStat&)>;

Progression::Trade Apply(CoreGameDataManager& store, int kind, SourceCoin source, const Rule& rule) {
  CoreGameData& profile = store.DataModel();
  // An unknown kind throws here, before anything changes.
  TroopStat troop = profile.TroopStats.at(static_cast<std::size_t>(kind));
  Progression::Wallet wallet{profile.Coin, profile.Gem};
  const Progression::Trade verdict = rule(wallet, troop);
  if (verdict != Progression::Trade::Done) return verdict;
  // Must be worked out before the profile's coins are overwritten: 500 before and 380 left in the
  // wallet gives 120 spent.
  const int32_t spent = profile.Coin - wallet.Coin;
  profile.Coin = wallet.Coin;
  profile.Gem = wallet.Gem;
  profile.TroopStats[static_cast<std::size_t>(kind)] = troop;
  store.Save();
  // Told after the save, so a listener that reads the profile finds it already charged. Gems spent
  // are not part of the message.
  if (CoinChangeListener* listener = CoreGameDataManager::GetCoinChangeListener())
    listener->OnCoinChange(source, TypeChangeCoin::Minus, spent);
  return verdict;
}

}  // namespace

Progression::Trade Buy(CoreGameDataManager& store, const StatUpgrade& row, int frontier, int kind) {
  return Apply(store, kind, SourceCoin::Unlock, [&](Progression::Wallet& wallet, TroopStat& troop) {
    return Progression::BuyTroop(row, frontier, wallet, troop);
  });
}

Progression::Trade LevelUp(CoreGameDataManager& store, const CoreGameConfig& core, const StatUpgrade& row, int kind) {
  return Apply(store, kind, SourceCoin::Upgrade, [&](Progression::Wallet& wallet, TroopStat& troop) {
    return Progression::BuyLevel(core, row, wallet, troop);
  });
}

}  // namespace TroopTrades
