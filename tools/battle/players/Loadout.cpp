#include "tools/battle/players/Loadout.h"

#include <algorithm>

#include "content/loader/ContentError.h"

namespace Players {
namespace {

// The profile a steady player has at a campaign level: a troop level every level and a half,
// the base one level every eight campaign levels, two charges of each skill.
constexpr int LevelsPerTroopLevel = 3;  // in halves: 2 troop levels per 3 campaign levels
constexpr int LevelsPerBaseLevel = 8;
constexpr int ChargesPerSkill = 2;

uint8_t StarOfLevel(const CoreGameConfig& core, int troopLevel) {
  int star = 0;
  for (size_t s = 0; s < core.MaxLevelGetStar.size() && static_cast<int>(s) < core.MaxStar; ++s)
    if (troopLevel >= core.MaxLevelGetStar[s]) star = static_cast<int>(s) + 1;
  return static_cast<uint8_t>(star);
}

Sim::AssetId Required(const Content::LoadedContent& content, const std::string& address, const char* what) {
  const Sim::AssetId id = content.IdOf(address);
  if (id.Value == 0) throw Content::ContentError(address, what, "no asset has this address");
  return id;
}

// Damage skills first: they decide battles; support skills fill the remaining slots.
int SkillPriority(const SkillContain& skill) { return -static_cast<int>(skill.Type); }

// A world coordinate of the scene, in thousandths, as the front end converts it.
Sim::Fixed ToFixed(float value) { return Sim::Fixed::FromRatio(static_cast<int64_t>(value * 1000.0f), 1000); }

}  // namespace

Loadout SteadyLoadout(const Content::LoadedContent& content, const MenuTables& tables, int level) {
  Loadout loadout;
  const CoreGameConfig& core = tables.CoreGameConfig;
  const int troopLevel = std::min<int>(core.MaxLevelTroop, level * 2 / LevelsPerTroopLevel);
  const auto& troops = tables.TroopIngameConfig.TroopConfigs;
  const auto& upgrades = tables.TroopUpgradeDriven.StatUpgrades;
  for (size_t kind = 0; kind < troops.size() && kind < upgrades.size(); ++kind) {
    if (upgrades[kind].UnlockAtLevel > level) continue;
    const bool slotOpen = kind >= core.LevelUnlockSlot.size() || core.LevelUnlockSlot[kind] <= level;
    if (!slotOpen) continue;
    loadout.Deck.push_back({Required(content, troops[kind], "troop config"), static_cast<uint8_t>(troopLevel),
                            StarOfLevel(core, troopLevel)});
  }

  std::vector<const SkillContain*> unlocked;
  for (const SkillContain& skill : tables.SkillConfig.Skills)
    if (skill.LevelUnlock <= level) unlocked.push_back(&skill);
  std::stable_sort(unlocked.begin(), unlocked.end(),
                   [](const SkillContain* a, const SkillContain* b) { return SkillPriority(*a) < SkillPriority(*b); });
  for (const SkillContain* skill : unlocked) {
    if (static_cast<int>(loadout.Skills.size()) >= core.TotalSkill) break;
    loadout.Skills.push_back({Required(content, skill->Skill, "player skill"), ChargesPerSkill,
                              skill->TypeUsing == TypeUsingSkill::DRAG});
  }

  const MapModeEntity& row = tables.MapModeDriven.MapModes.at(static_cast<size_t>(level));
  const Map& map = tables.MapConfig.Maps.at(static_cast<size_t>(row.Map));
  const auto& sites = map.BuildSites.at(static_cast<size_t>(row.IndexMap));
  for (size_t i = 0; i < sites.size() && static_cast<int>(i) < row.Slots; ++i)
    loadout.BuildSites.push_back({ToFixed(sites[i][0]), Sim::Fixed::Zero(), ToFixed(sites[i][2])});
  const int maxBase = static_cast<int>(core.CostUpgradeBase.size());
  loadout.LevelBase = std::min(maxBase, level / LevelsPerBaseLevel);
  return loadout;
}

}  // namespace Players
