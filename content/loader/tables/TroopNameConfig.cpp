/*
 * Looks up troop, clan, attack type and base pictures by index or by first matching row. A bad
 * troop kind or star throws, while an unset address, an unlisted type or clan, or a base level out
 * of range gives null. The pointers lead into the table's own strings, so they last only while it
 * stays alive and unchanged.
 */
#include "content/loader/tables/TroopNameConfig.h"

#include <stdexcept>

namespace {

// Returns the address of its argument, so it must be given a stored string; a temporary would
// leave the pointer dangling.
const std::string* Set(const std::string& address) { return address.empty() ? nullptr : &address; }

}  // namespace

const TroopPassive& TroopNameConfig::Passive(int index, int star) const {
  if (index < 0 || index >= static_cast<int>(TroopInfos.size()))
    throw std::out_of_range("TroopNameConfig: no troop kind " + std::to_string(index));
  // Read only after index has passed its check.
  const std::vector<TroopPassive>& stars = TroopInfos[static_cast<size_t>(index)].TroopPassives;
  if (star < 0 || star >= static_cast<int>(stars.size()))
    throw std::out_of_range("TroopNameConfig: troop kind " + std::to_string(index) + " has no star " +
                            std::to_string(star));
  return stars[static_cast<size_t>(star)];
}

const std::string* TroopNameConfig::GetIconTroop(int index, int star) const {
  return Set(Passive(index, star).IconTroop);
}

const std::string* TroopNameConfig::GetModel(int index, int star) const { return Set(Passive(index, star).models); }

const std::string* TroopNameConfig::GetSpriteAttackType(Sim::AttackType type) const {
  for (const AttackTypeContain& row : SpriteAttackTyp)
    if (row.Type == type) return Set(row.IconType);
  return nullptr;
}

const std::string* TroopNameConfig::GetRaceIcon(Sim::Clan clan) const {
  for (const ClanInfo& row : ClanInfos)
    if (row.Clan == clan) return Set(row.SpriteRace);
  return nullptr;
}

const std::string* TroopNameConfig::GetBaseModel(int level) const {
  if (level < 0 || level >= static_cast<int>(BaseModels.size())) return nullptr;
  return Set(BaseModels[static_cast<size_t>(level)]);
}
