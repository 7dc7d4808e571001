#include "battle_bot/Loadout.h"

#include <algorithm>
#include <stdexcept>

#include "app/progression/SlotRules.h"
#include "app/progression/TroopRules.h"
#include "content/loader/ContentError.h"
#include "simulation/schema/config/MapConfig.h"

namespace Players {
namespace {

// The profile a steady player has at a campaign level: a troop level every two campaign levels
// (about what the level rewards pay for), the base one level every ten, two charges of each skill.
constexpr int LevelsPerTroopLevel = 2;
constexpr int LevelsPerBaseLevel = 10;
constexpr int ChargesPerSkill = 2;
// A skill unlocked this recently is the one the player is keen to try.
constexpr int NewSkillLevels = 3;

Sim::AssetId Required(const Content::LoadedContent& content, const std::string& address, const char* what) {
  const Sim::AssetId id = content.IdOf(address);
  if (id.Value == 0) throw Content::ContentError(address, what, "no asset has this address");
  return id;
}

bool Lacks(const std::vector<std::string>& without, std::string_view key) {
  return std::find(without.begin(), without.end(), key) != without.end();
}

// What the level screen tells the player before the battle.
struct LevelPlan {
  Sim::MapMode Mode = Sim::MapMode::BattleGround;
  bool Boss = false;
  bool WalledEnemy = false;  // the enemy base stands behind a wall
};

LevelPlan PlanOf(const Content::LoadedContent& content, const MenuTables& tables, int level) {
  const MapModeEntity& row = tables.MapModeDriven.MapModes.at(static_cast<size_t>(level));
  const Map& map = tables.MapConfig.Maps.at(static_cast<size_t>(row.Map));
  LevelPlan plan{row.Mode, row.Boss != -1, false};
  const auto* spawn = content.Find<Sim::MapEnemyConfig>(map.MapSpawn.at(static_cast<size_t>(row.IndexMap)));
  const auto* enemy =
      spawn ? content.Assets->Find<Sim::FountainEnemyDataConfig>(spawn->FoutainEnemyConfig.Id) : nullptr;
  if (enemy && level < static_cast<int>(enemy->WallHP.size()))
    plan.WalledEnemy = plan.Mode != Sim::MapMode::Defense && enemy->WallHP[static_cast<size_t>(level)].Raw > 0;
  return plan;
}

// How well a skill fits the level: damage skills where crowds come to the base, the earthquake
// against walls, the march where the timer runs, war drums against a boss, the gold rush in long
// open battles; and the newest skill, which a player takes along to try.
int Fit(const SkillContain& skill, const LevelPlan& plan, int level) {
  const bool defense = plan.Mode == Sim::MapMode::Defense;
  int fit = 0;
  switch (skill.NameSkill) {
    case UltiName::ATTACK_POWER_UP:
      fit = 2 + (plan.Boss ? 3 : 0) + (defense ? 1 : 0);
      break;
    case UltiName::FAST_MOVE:
      fit = defense ? -2 : (plan.Mode == Sim::MapMode::Conquer ? 4 : 1);
      break;
    case UltiName::FAST_WORK:
      fit = plan.Mode == Sim::MapMode::BattleGround ? 4 : 2;
      break;
    case UltiName::THUNDER_STORM:
      fit = defense ? 5 : 2;
      break;
    case UltiName::HELL_FRAME:
      fit = defense ? 4 : 2;
      break;
    case UltiName::EARTH_QUAKE:
      fit = plan.WalledEnemy ? 5 : (defense ? 3 : 1);
      break;
  }
  if (level - skill.LevelUnlock < NewSkillLevels) fit += 2;
  return fit;
}

}  // namespace

std::string TroopKey(const std::string& address) { return address.substr(address.rfind('/') + 1); }

void CheckLoadoutKeys(const MenuTables& tables, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    bool known = false;
    for (const std::string& troop : tables.TroopIngameConfig.TroopConfigs) known = known || TroopKey(troop) == key;
    UltiName skill;
    if (!known && !ParseUltiName(key, skill))
      throw std::invalid_argument("--without " + key + ": neither a troop kind nor a player skill");
  }
}

Loadout SteadyLoadout(const Content::LoadedContent& content, const MenuTables& tables, int level,
                      const std::vector<std::string>& without) {
  Loadout loadout;
  const CoreGameConfig& core = tables.CoreGameConfig;
  const int troopLevel = std::min<int>(core.MaxLevelTroop, level / LevelsPerTroopLevel);
  const auto& troops = tables.TroopIngameConfig.TroopConfigs;
  const auto& upgrades = tables.TroopUpgradeDriven.StatUpgrades;
  const int openSlots = Progression::OpenDeckSlots(core, level);
  for (size_t kind = 0; kind < troops.size() && kind < upgrades.size(); ++kind) {
    if (!Progression::TroopUnlocked(upgrades[kind], level) || Lacks(without, TroopKey(troops[kind]))) continue;
    if (static_cast<int>(loadout.Deck.size()) >= openSlots) break;
    loadout.Deck.push_back({Required(content, troops[kind], "troop config"), static_cast<uint8_t>(troopLevel),
                            Progression::StarOfLevel(core, troopLevel), TroopKey(troops[kind])});
  }

  const LevelPlan plan = PlanOf(content, tables, level);
  std::vector<const SkillContain*> unlocked;
  for (const SkillContain& skill : tables.SkillConfig.Skills)
    if (Progression::SkillUnlocked(skill, level) && !Lacks(without, UltiNameText(skill.NameSkill)))
      unlocked.push_back(&skill);
  std::stable_sort(unlocked.begin(), unlocked.end(), [&](const SkillContain* a, const SkillContain* b) {
    return Fit(*a, plan, level) > Fit(*b, plan, level);
  });
  for (const SkillContain* skill : unlocked) {
    if (static_cast<int>(loadout.Skills.size()) >= core.TotalSkill) break;
    loadout.Skills.push_back({Required(content, skill->Skill, "player skill"), skill->NameSkill, ChargesPerSkill,
                              skill->TypeUsing == TypeUsingSkill::DRAG, skill->RangeDetect});
  }

  const MapModeEntity& row = tables.MapModeDriven.MapModes.at(static_cast<size_t>(level));
  const Map& map = tables.MapConfig.Maps.at(static_cast<size_t>(row.Map));
  const auto& sites = map.BuildSites.at(static_cast<size_t>(row.IndexMap));
  for (size_t i = 0; i < sites.size() && static_cast<int>(i) < row.Slots; ++i)
    loadout.BuildSites.push_back({sites[i].X, Sim::Fixed::Zero(), sites[i].Z});
  loadout.LevelBase = std::min(Progression::MaxBaseLevel(core), level / LevelsPerBaseLevel);
  return loadout;
}

std::string Describe(const Loadout& loadout) {
  std::string deck, skills;
  for (const DeckTroop& troop : loadout.Deck) {
    if (!deck.empty()) deck += ',';
    deck += troop.Key;
  }
  for (const SelectedSkill& skill : loadout.Skills) {
    if (!skills.empty()) skills += ',';
    skills += UltiNameText(skill.Name);
  }
  return (deck.empty() ? std::string("none") : deck) + " skills " + (skills.empty() ? std::string("none") : skills);
}

}  // namespace Players
