/*
 * Builds a fresh profile, brings a loaded one into range and answers two sums over the troop list.
 * After OnInit or Fit, a deck slot holds a troop index from 0 to 34 or -1 for empty.
 */
#include "app/framework/DataStore/CoreGameData.h"

#include <algorithm>
#include <cmath>

// Sets only the lists and LevelBase, so it expects a newly constructed model, which the store's
// OnInitData provides.
void CoreGameData::OnInit(size_t skillCount) {
  TroopStats.assign(TroopCount, ::TroopStat{});
  TroopStats[0].IsPurchase = true;  // the first troop kind is owned from the start
  Deck.assign(DeckSlots, -1);
  Deck[0] = 0;
  Clan.assign(ClanCount, false);
  Clan[0] = true;
  UltiStat.assign(skillCount, ::UltiStat{});
  LevelBase = 0;
}

void CoreGameData::Fit(size_t skillCount) {
  TroopStats.resize(TroopCount);
  UltiStat.resize(skillCount);
  Deck.resize(DeckSlots, -1);
  Clan.resize(ClanCount, false);
  for (int32_t& slot : Deck)
    if (slot < -1 || slot >= static_cast<int32_t>(TroopCount)) slot = -1;
  // Bad entries are removed, not blanked, so later ones move up: with 6 skills, {2, 9, 4} becomes
  // {2, 4}.
  std::erase_if(SelectSkill, [&](int32_t s) { return s < 0 || s >= static_cast<int32_t>(skillCount); });
  for (int32_t* amount : {&Coin, &Gem, &Stamina}) *amount = std::max(*amount, 0);
  for (::UltiStat& skill : UltiStat) skill.Amount = std::max(skill.Amount, 0);
  // A refill moment that is no time at all (damaged bits) is due at once.
  if (!std::isfinite(TimeRestoreStamina) || std::fabs(TimeRestoreStamina) > 1e15f) TimeRestoreStamina = 0;
}

int CoreGameData::UnitUnlock() const {
  return static_cast<int>(
      std::count_if(TroopStats.begin(), TroopStats.end(), [](const auto& t) { return t.IsPurchase; }));
}

int CoreGameData::TimeUpgrade(int amountTroop) const {
  int sum = 0;
  // A negative count sums nothing and one beyond the list sums all of it.
  const size_t n = std::min(TroopStats.size(), static_cast<size_t>(std::max(amountTroop, 0)));
  for (size_t i = 0; i < n; ++i) sum += TroopStats[i].Level;
  return sum;
}
