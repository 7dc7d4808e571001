// Maps (maps.csv + sheets/maps/<Key>.json) and the campaign's level table (levels.csv).
#include <algorithm>
#include <set>
#include <stdexcept>

#include "content/loader/JsonReader.h"
#include "content/loader/tables/TableChecks.h"
#include "tools/bakers/Bakers.h"
#include "tools/bakers/MapLanes.h"
#include "tools/bakers/MapMarkers.h"
#include "tools/bakers/Sheet.h"
#include "tools/gridbaker/FlowFieldsDataJson.h"
#include "tools/gridbaker/GridBake.h"
#include "tools/gridbaker/GridChecks.h"
#include "tools/gridbaker/ObstacleSheet.h"

namespace Bake {

namespace {

// Gives an address without an extension: configs refer to each other in this form, and ".json" is
// added only when a file is stored.
std::string MapFolder(const std::string& key) { return std::string(BakedBattle) + "/maps/" + key; }

nlohmann::json Addresses(const MapMarkers& m, const nlohmann::json& node, const char* key) {
  const nlohmann::json& list = m.Field(node, key);
  if (!list.is_array()) m.Fail(std::string(key) + " must be a list of addresses");
  for (const auto& v : list)
    if (!v.is_string()) m.Fail(std::string(key) + " must be a list of addresses");
  return list;
}

// Placements (the variant's markers and its lane zones) in key order, so the baked list does not
// depend on how the file lists them.
nlohmann::json Placements(const MapMarkers& m, const nlohmann::json& variant,
                          const std::vector<nlohmann::json>& zones) {
  // The spawn record itself does not hold the key, so the key is kept beside it for sorting and
  // for the duplicate check.
  std::vector<std::pair<std::string, nlohmann::json>> keyed;
  const auto add = [&](const nlohmann::json& marker) {
    const nlohmann::json& key = m.Field(marker, "Key");
    // Must come before SpawnDataOf, which reads the key as a string.
    if (!key.is_string() || key.get<std::string>().empty()) m.Fail("a marker's Key must be text");
    keyed.emplace_back(key.get<std::string>(), SpawnDataOf(m, marker));
  };
  for (const nlohmann::json& marker : m.Field(variant, "Markers")) add(marker);
  for (const nlohmann::json& zone : zones) add(zone);
  // Compares text, not numbers: "camp-10" sorts before "camp-2".
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  nlohmann::json data = nlohmann::json::array();
  for (size_t i = 0; i < keyed.size(); ++i) {
    // Sorting has put equal keys next to each other, so looking one back finds every repeat,
    // including a lane zone that reuses a marker's key.
    if (i > 0 && keyed[i].first == keyed[i - 1].first) m.Fail("marker key " + keyed[i].first + " is used twice");
    data.push_back(keyed[i].second);
  }
  return data;
}

// Half-extents of what stands on a building marker or a build site, for its grid footprint.
nlohmann::json FootprintBox(const std::string& type) {
  // A wall covers 24 by 2 on the ground, anything else 6 by 6.
  if (type == "WALL" || type == "ENEMYWALL") return {12, 2, 1};
  return {3, 2, 3};
}

// A lane stage must stand on open ground: off the obstacles and every building's footprint.
void CheckStagesOnOpenGround(const MapMarkers& m, const std::string& variantNumber,
                             const std::vector<LaneStage>& stages, const Sim::FlowField& grid,
                             const GridBaker::ObstacleSheet& obstacles) {
  for (const LaneStage& stage : stages) {
    // ReadLanes has already refused stages off the battlefield, so the position lies within the
    // grid's bounds.
    const int cell = Sim::FlowGrid::CellIndexByPos(stage.Position);
    // A base cost at the maximum means the cell is blocked.
    bool open = grid.BaseFlowFields[cell].Cost < Sim::Constant::MAX_TARGETVALUE;
    std::string under = "an obstacle";
    for (const GridBaker::Footprint& footprint : obstacles.Footprints) {
      // First and last row and column are both part of the range: rows 4 to 6 cover three rows.
      // The first footprint that holds the cell gives the name in the message; a cell already
      // blocked by its cost stays "an obstacle".
      const Sim::FlowGrid::CellRange cells = Sim::FlowGrid::BoxCells(footprint.Position, footprint.Extents);
      const int row = Sim::FlowGrid::RowOf(cell), column = Sim::FlowGrid::ColumnOf(cell);
      if (open && row >= cells.FirstRow && row <= cells.LastRow && column >= cells.FirstColumn &&
          column <= cells.LastColumn) {
        open = false;
        under = footprint.Name;
      }
    }
    if (!open) m.Fail("variant " + variantNumber + ": Lanes." + stage.Name + " stands on " + under);
  }
}

// The variant's flow-field grid, baked by the grid baker from its obstacles with the
// footprints of its buildings and build sites added; answers the grid's address. Its lanes'
// stages are checked against it.
std::string BakeGrid(Campaign& c, const MapMarkers& m, const nlohmann::json& variant, const std::string& address,
                     const std::string& variantNumber, const std::vector<LaneStage>& stages) {
  // A copy, so the footprints added here do not change the map's document.
  nlohmann::json sheet = m.Field(variant, "Obstacles");
  sheet["footprints"] = nlohmann::json::array();
  // Only the variant's own markers are walked. Lane zones also have a Type, but they are ground
  // that troops stand on and must not block the grid. Key and Position can be read directly
  // because Placements has already checked these markers.
  for (const nlohmann::json& marker : m.Field(variant, "Markers")) {
    const std::string type = m.Field(marker, "Type").get<std::string>();
    if (type == "NONE") continue;
    sheet["footprints"].push_back(
        {{"name", marker.at("Key")}, {"position", marker.at("Position")}, {"box", FootprintBox(type)}});
  }
  // Sites have no key, so they are numbered from 1 to give error messages a name.
  int site = 0;
  for (const nlohmann::json& p : m.Field(variant, "Sites"))
    sheet["footprints"].push_back(
        {{"name", "site " + std::to_string(++site)}, {"position", p}, {"box", FootprintBox("SITE")}});
  GridBaker::ObstacleSheet obstacles;
  try {
    obstacles = GridBaker::ReadSheet(sheet);
  } catch (const GridBaker::SheetError& e) {
    m.Fail(std::string("Obstacles: ") + e.what());
  }
  const auto grid = GridBaker::BakeGrid(obstacles);
  const std::vector<std::string> problems = GridBaker::CheckGrid(*grid, obstacles);
  // Only the first problem is reported; the grid is stored further down, after the stage check has
  // passed as well.
  if (!problems.empty()) m.Fail("grid of " + address + ": " + problems.front());
  CheckStagesOnOpenGround(m, variantNumber, stages, *grid, obstacles);
  c.Files.AddText(address + ".json", GridBaker::ToFlowFieldsDataText(*grid));
  return address;
}

}  // namespace

void BakeMaps(Campaign& c) {
  const Sheet maps(c.Root, "maps.csv");
  // Each row adds one entry to MapKeys, MapEnemyKinds and Maps, in the same order. That shared
  // index is what a level stores as its map, so the three lists must keep growing together.
  for (const SheetRow& row : maps.Rows()) {
    const std::string key = row.Text("Key");
    // A repeated key would send two maps to the same folder and the same file names.
    if (std::find(c.MapKeys.begin(), c.MapKeys.end(), key) != c.MapKeys.end())
      row.Fail("Key " + key + " is used twice");
    c.MapKeys.push_back(key);
    const MapMarkers m = ReadMapMarkers(c, key);
    const nlohmann::json& boss = m.Field(m.Doc, "Boss");
    const nlohmann::json& kinds = m.Field(m.Field(m.Doc, "Waves"), "Enemies");
    if (!kinds.is_array() || kinds.empty() || kinds.size() > 10) m.Fail("Waves.Enemies needs 1 to 10 enemy kinds");
    // BakeBases uses this count to limit which kinds an enemy camp may train.
    c.MapEnemyKinds.push_back(static_cast<int>(kinds.size()));
    const nlohmann::json& variants = m.Field(m.Doc, "Variants");
    if (!variants.is_array() || variants.empty()) m.Fail("needs at least one variant");
    Map map;
    map.Phase = MapFolder(key) + "/Waves";
    map.ColorBG = row.Text("ColorBG");
    map.MusicBG = row.Text("MusicBG");
    for (size_t v = 0; v < variants.size(); ++v) {
      const nlohmann::json& variant = variants[v];
      // File names count variants from 1, as the Variant column of levels.csv does, while the
      // lists in `map` count from 0.
      const std::string n = std::to_string(v + 1);
      std::vector<Sim::FixedVector3> sites;
      for (const nlohmann::json& p : m.Field(variant, "Sites")) {
        if (!p.is_array() || p.size() != 3) m.Fail("variant " + n + ": Sites must hold [x, y, z] positions");
        try {
          sites.push_back({Content::FixedOf(p[0]), Content::FixedOf(p[1]), Content::FixedOf(p[2])});
        } catch (const std::invalid_argument& e) {
          m.Fail("variant " + n + ": Sites: " + e.what());
        }
      }
      // Comes first because the rest depends on it: its zones go into the placements and its
      // stages are tested against the grid. It needs the site count to check the defence points.
      const VariantLanes lanes = ReadLanes(m, variant, MapFolder(key), n, sites.size());
      nlohmann::json fields = {{"Data", Placements(m, variant, lanes.Zones)},
                               {"FirePos", m.Field(boss, "FirePos")},
                               {"BossSpawnPos", m.Field(boss, "BossSpawnPos")},
                               {"BossTargetPos", m.Field(boss, "BossTargetPos")},
                               {"DetectRangeTutorial", m.Field(boss, "DetectRange")},
                               {"MultiStatBoss", m.Field(boss, "MultiStatBoss")},
                               {"FoutainEnemyConfig", std::string(BakedBattle) + "/bases/FountainEnemy"},
                               {"FoutainConfig", std::string(BakedBattle) + "/bases/Fountain"},
                               {"WallPrototypes", nlohmann::json::array()},
                               {"Construct", Addresses(m, m.Doc, "Constructions")}};
      // Each set is wrapped in an object of its own, so the config holds a list of objects rather
      // than a list of lists.
      for (const nlohmann::json& set : m.Field(m.Doc, "EnemyWalls"))
        fields["WallPrototypes"].push_back({{"WallPrototypes", set}});
      c.Files.Add(MapFolder(key) + "/Spawn" + n + ".json", ConfigFile("SimpleMapEnemyConfig", fields));
      // The grid is a separate file, and the MapAsset below holds only its address.
      const std::string grid = BakeGrid(c, m, variant, MapFolder(key) + "/Grid" + n, n, lanes.Stages);
      c.Files.Add(MapFolder(key) + "/Map" + n + ".json", ConfigFile("MapAsset", {{"FlowFieldsData", grid}}));
      for (const auto& [address, prototype] : lanes.Templates) c.Files.Add(address + ".json", prototype);
      // Every kind's squads take the variant's one formation config, whatever its deploy index.
      const std::string deploy = MapFolder(key) + "/Deploy" + n;
      c.Files.Add(deploy + ".json", lanes.Deploy);
      // One entry per build site: a variant with 3 sites lists the same address three times.
      map.Deploys.push_back({std::vector<std::string>(sites.size(), deploy)});
      // Only the scene's address is formed here; no scene file is added to the output.
      map.map.push_back("scenes/maps/" + key + "-" + n);
      map.Grid.push_back(MapFolder(key) + "/Map" + n);
      map.MapSpawn.push_back(MapFolder(key) + "/Spawn" + n);
      // Moved last, since the site count is still needed for the deploy list above.
      map.BuildSites.push_back(std::move(sites));
    }
    c.Tables.MapConfig.Maps.push_back(std::move(map));
  }
  try {
    // Runs once the table is complete. Its row index equals the sheet's row index because every
    // row pushed one map.
    TableChecks::Maps(c.Tables.MapConfig);
  } catch (const TableRuleError& e) {
    maps.Fail(e.Row >= 0 ? maps.Rows()[static_cast<size_t>(e.Row)].Line() : 0, e.what());
  }
}

// Needs the maps and the boss configs in place, because it turns their names into list indexes.
void BakeLevels(Campaign& c) {
  const Sheet levels(c.Root, "levels.csv");
  MapModeDriven& table = c.Tables.MapModeDriven;
  for (const SheetRow& row : levels.Rows()) {
    // The table's current size is the level expected next, so a gap, a repeat or a wrong order
    // fails at the first row concerned.
    if (row.Int("Level", 0, 1000) != static_cast<int>(table.MapModes.size()))
      row.Fail("Level must count up from 0 (expected " + std::to_string(table.MapModes.size()) + ")");
    MapModeEntity l;
    const auto map = std::find(c.MapKeys.begin(), c.MapKeys.end(), row.Text("Map"));
    if (map == c.MapKeys.end()) row.Fail("Map: no map " + row.Text("Map") + " in maps.csv");
    l.Map = static_cast<int>(map - c.MapKeys.begin());
    // The sheet counts variants from 1 and the table from 0: Variant 2 is stored as 1.
    l.IndexMap = row.Int("Variant", 1, 100) - 1;
    l.Mode = row.Enum<Sim::MapMode>("Mode");
    // Stays -1 when the Boss cell is empty, which cannot clash with a list index.
    l.Boss = -1;
    if (!row.Text("Boss").empty()) {
      const auto& bosses = c.Tables.TroopIngameConfig.BossConfigs;
      // Bosses are found by their baked address, so the name is converted the same way before
      // comparing. The position in BossConfigs is what the level keeps.
      const auto boss = std::find(bosses.begin(), bosses.end(), EnemyAddress(row.Text("Boss")));
      if (boss == bosses.end()) row.Fail("Boss: " + row.Text("Boss") + " is no boss of enemies.csv");
      l.Boss = static_cast<int>(boss - bosses.begin());
    }
    l.Stamina = row.Int("Stamina", 0, 100);
    l.GoldInitiate = row.Int("GoldInitiate", 0, 1000000);
    l.Win = row.Int("Win", 0, 1000000);
    l.Lose = row.Int("Lose", 0, 1000000);
    l.Slots = row.Int("Slots", 1, 12);
    l.Gem = row.Int("Gem", 0, 100000);
    table.MapModes.push_back(l);
  }
  try {
    // Checks the levels against the finished map and troop tables, which a single row could not do
    // while it was being read.
    TableChecks::Levels(table, c.Tables.MapConfig, c.Tables.TroopIngameConfig);
  } catch (const TableRuleError& e) {
    levels.Fail(e.Row >= 0 ? levels.Rows()[static_cast<size_t>(e.Row)].Line() : 0, e.what());
  }
}

}  // namespace Bake
