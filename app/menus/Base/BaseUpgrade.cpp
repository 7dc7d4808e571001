/*
 * Tries the upgrade rule on copies of coins and level, and writes them back only when it answers
 * Done.
 */
#include "app/menus/Base/BaseUpgrade.h"

Progression::BaseStep BuyBaseLevel(CoreGameDataManager& store, const CoreGameConfig& core) {
  CoreGameData& profile = store.DataModel();
  int32_t coin = profile.Coin;
  int32_t level = profile.LevelBase;
  const Progression::BaseStep verdict = Progression::UpgradeBase(core, coin, level);
  if (verdict != Progression::BaseStep::Done) return verdict;
  // Taken before the write-back: 500 coins down to 380 gives 120, afterwards it would give 0.
  const int32_t spent = profile.Coin - coin;
  profile.Coin = coin;
  profile.LevelBase = level;
  store.Save();
  if (CoinChangeListener* listener = CoreGameDataManager::GetCoinChangeListener())
    listener->OnCoinChange(SourceCoin::Upgrade, TypeChangeCoin::Minus, spent);
  return verdict;
}
