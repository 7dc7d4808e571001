/*
 * Overwrites the parts of a profile that a battle draws on with a loadout's troops, skills and
 * base level, matching troops by config id and skills by name. Records of troop kinds outside the
 * loadout are left as they were.
 */
#include "app/battle/Bot/SteadyProfile.h"

#include <algorithm>

#include "app/framework/DataStore/CoreGameData.h"
#include "content/loader/ContentLoader.h"

void WriteSteadyProfile(const Players::Loadout& loadout, const MenuTables& tables, CoreGameData& profile) {
  const std::vector<std::string>& configs = tables.TroopIngameConfig.TroopConfigs;
  // -1 marks an empty slot, so a loadout shorter than the deck leaves the remaining slots empty.
  std::fill(profile.Deck.begin(), profile.Deck.end(), -1);
  size_t slot = 0;
  for (const Players::DeckTroop& troop : loadout.Deck) {
    for (size_t kind = 0; kind < configs.size() && kind < profile.TroopStats.size(); ++kind) {
      if (Content::AssetIdOfAddress(configs[kind]) != troop.Config) continue;
      profile.TroopStats[kind] = {troop.Level, troop.Star, true};
      // The deck stores the kind's index, not its config; troops beyond the last slot still get
      // their stats.
      if (slot < profile.Deck.size()) profile.Deck[slot++] = static_cast<int32_t>(kind);
    }
  }
  const std::vector<SkillContain>& skills = tables.SkillConfig.Skills;
  // Only the loadout's skills hold charges, so the empty slots take no other.
  profile.SelectSkill.clear();
  // Amounts are cleared for all skills before the chosen ones are filled in, while unlock flags
  // set earlier stay.
  for (UltiStat& record : profile.UltiStat) record.Amount = 0;
  for (const Players::SelectedSkill& chosen : loadout.Skills) {
    for (size_t i = 0; i < skills.size() && i < profile.UltiStat.size(); ++i) {
      if (skills[i].NameSkill != chosen.Name) continue;
      profile.UltiStat[i].Amount = chosen.Charges;
      profile.UltiStat[i].IsUnlock = true;
      profile.SelectSkill.push_back(static_cast<int32_t>(i));
    }
  }
  profile.LevelBase = loadout.LevelBase;
}
