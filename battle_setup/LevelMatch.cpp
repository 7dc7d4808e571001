/*
 * Turns a campaign level into a match: the level's row picks a map and a variant index, and that
 * one index selects the grid, the enemy spawn asset and the formations alike. The results are
 * written over copies of the authored records, so a field not set here keeps its authored value.
 */
#include "battle_setup/LevelMatch.h"

#include <algorithm>

namespace BattleSetup {

using Content::ContentError;
using Content::LoadedContent;

namespace {

[[noreturn]] void Fail(int level, const std::string& reason) {
  throw ContentError("tables/MapModeDriven.json", "MapModes[" + std::to_string(level) + "]", reason);
}

// The result refers into the list itself, so the tables must outlive it. With three entries, index
// 3 fails as "outside 0..3-1".
template <class T>
const T& At(int level, const std::vector<T>& list, int index, const char* what) {
  if (index < 0 || static_cast<size_t>(index) >= list.size())
    Fail(level,
         std::string(what) + " " + std::to_string(index) + " is outside 0.." + std::to_string(list.size()) + "-1");
  return list[static_cast<size_t>(index)];
}

Sim::AssetId Id(const LoadedContent& content, int level, const std::string& address) {
  const Sim::AssetId id = content.IdOf(address);
  // Id 0 means that the content does not know the address.
  if (id.Value == 0) Fail(level, "no asset " + address);
  return id;
}

}  // namespace

LevelMatch MakeLevelMatch(const LoadedContent& content, const MenuTables& tables, const Content::MatchSetup& authored,
                          int level, int levelBase) {
  const MapModeEntity& row = At(level, tables.MapModeDriven.MapModes, level, "level");
  const Map& map = At(level, tables.MapConfig.Maps, row.Map, "map");
  LevelMatch match{AuthoredConfig(authored), AuthoredPlayer(authored)};
  Sim::RuntimeConfig& config = *match.Config;
  config.Map = Id(content, level, At(level, map.Grid, row.IndexMap, "variant"));
  config.PhaseConfig.Id = Id(content, level, map.Phase);
  config.MapEnemyConfig.Id = Id(content, level, At(level, map.MapSpawn, row.IndexMap, "variant"));
  // The copy brings the authored formations along; without this the level's would be added behind
  // them.
  config.DeployConfigs.clear();
  for (const std::string& deploy : At(level, map.Deploys, row.IndexMap, "variant").Deploys)
    config.DeployConfigs.push_back({Id(content, level, deploy)});
  // -1 marks a level without a boss of its own, which leaves the authored BossConfig in place;
  // another index outside the list, such as -2, fails.
  if (row.Boss != -1)
    config.BossConfig.Id = Id(content, level, At(level, tables.TroopIngameConfig.BossConfigs, row.Boss, "boss"));

  Sim::RuntimePlayer& player = *match.Player;
  // Clamped because the field is a byte: a base of 300 is stored as 255 instead of wrapping round.
  player.LevelBase = static_cast<Sim::byte>(std::clamp(levelBase, 0, 255));
  player.GoldIntiate = row.GoldInitiate;
  player.MapMode = static_cast<Sim::byte>(row.Mode);
  player.Level = level;
  return match;
}

Battle MakeLevelBattle(const LoadedContent& content, const MenuTables& tables, int level, int levelBase) {
  const auto* authored = content.Find<Content::MatchSetup>(CampaignMatch);
  if (!authored) throw ContentError(std::string(CampaignMatch) + ".json", "", "no campaign match (MatchSetup) here");
  LevelMatch match = MakeLevelMatch(content, tables, *authored, level, levelBase);
  return MakeBattle(content, match.Config, match.Player);
}

}  // namespace BattleSetup
