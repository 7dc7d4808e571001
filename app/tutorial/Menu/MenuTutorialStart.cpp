/*
 * Tells whether a menu tutorial still applies to a profile, and prepares a profile for one. Both
 * functions go through BoughtKind, whose number is troop index and deck slot alike, so the
 * purchase and slot that one resets are those the other tests. For tutorial 2 no troop, slot or
 * skill is changed.
 */
#include "app/tutorial/Menu/MenuTutorialStart.h"

#include <algorithm>
#include <cstddef>

namespace {

// The troop kind a tutorial buys and the deck slot it puts it in (tutorial 0 the second
// troop, 3 and 4 the next two); none for the others.
int BoughtKind(int index) {
  switch (index) {
    case 0:
      return 1;
    case 3:
      return 2;
    case 4:
      return 3;
    default:
      return -1;
  }
}

bool Purchased(const CoreGameData& profile, int kind) {
  const auto k = static_cast<std::size_t>(kind);
  return k < profile.TroopStats.size() && profile.TroopStats[k].IsPurchase;
}

bool SlotEmpty(const CoreGameData& profile, int slot) {
  // A slot past the end of the deck counts as not empty, so the tutorial that would fill it is not
  // needed.
  const auto s = static_cast<std::size_t>(slot);
  return s < profile.Deck.size() && profile.Deck[s] == -1;
}

}  // namespace

bool MenuTutorialNeeded(int index, const CoreGameData& profile) {
  if (const int kind = BoughtKind(index); kind >= 0) return !Purchased(profile, kind) && SlotEmpty(profile, kind);
  if (index == 1) return !profile.TroopStats.empty() && profile.TroopStats[0].Level == 0;
  if (index == 2) return std::ranges::find(profile.SelectSkill, 0) != profile.SelectSkill.end();
  return false;
}

void ApplyMenuTutorialStart(int index, CoreGameData& profile, int& campaignLevel, const MenuTutorialCoins& coins) {
  const int floors[] = {coins.Tutorial0, coins.CoinStartStep1, 0, coins.Tutorial3, coins.Tutorial4};
  if (index < 0 || index >= 5) return;
  // Only ever raises the purse: with a floor of 100, 40 coins become 100 and 250 stay 250.
  profile.Coin = std::max(profile.Coin, floors[index]);
  if (index == 0) campaignLevel = 1;
  if (index == 1 && !profile.TroopStats.empty()) profile.TroopStats[0].Level = 0;
  if (const int kind = BoughtKind(index); kind >= 0) {
    if (static_cast<std::size_t>(kind) < profile.TroopStats.size())
      profile.TroopStats[static_cast<std::size_t>(kind)].IsPurchase = false;
    if (static_cast<std::size_t>(kind) < profile.Deck.size()) profile.Deck[static_cast<std::size_t>(kind)] = -1;
  }
}
