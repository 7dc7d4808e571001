// The wave tables (waves.csv): each map's table holds the rows of the levels played on it.
// Rows come from the sheet: a level has as many phases as the sheet gives it.
#include <algorithm>

#include "tools/bakers/Bakers.h"
#include "tools/bakers/MapMarkers.h"
#include "tools/bakers/Sheet.h"

namespace Bake {

namespace {

constexpr int EnemyColumns = 10;

// The pointers refer to rows owned by the Sheet in BakeWaves, which must outlive them and not
// change its rows.
struct LevelRows {
  std::vector<const SheetRow*> Phases;
};

// Builds one level's entry. The phase list and LargeEnemy run in parallel: item i of both belongs
// to phase i.
nlohmann::json LevelPhase(const Campaign& c, const LevelRows& rows, int kinds) {
  nlohmann::json phases = nlohmann::json::array();
  nlohmann::json large = nlohmann::json::array();
  for (const SheetRow* row : rows.Phases) {
    nlohmann::json spawn = nlohmann::json::array();
    int total = 0;
    for (int k = 1; k <= EnemyColumns; ++k) {
      const int amount = row->Int("Enemy" + std::to_string(k), 0, 255);
      // Column EnemyK counts the Kth name in the map's Enemies list. With three kinds, a 2 in
      // Enemy4 fails but a 0 passes.
      if (amount > 0 && k > kinds)
        row->Fail("Enemy" + std::to_string(k) + ": the map's wave table has only " + std::to_string(kinds) +
                  " enemy kinds");
      total += amount;
      // Zeros are kept, so each phase has ten entries and position still tells the kind.
      spawn.push_back({{"Amount", amount}});
    }
    if (total == 0) row->Fail("a phase without enemies");
    phases.push_back({{"Duration", row->Decimal("Duration")}, {"EnemySpawn", spawn}});
    const std::string& featured = row->Text("LargeEnemy");
    if (featured.empty()) {
      // -1 marks a phase with no featured enemy. Otherwise the number is the row index in
      // enemies.csv, not a position in the map's own enemy list.
      large.push_back(-1);
    } else {
      const auto it = c.EnemyIndex.find(featured);
      if (it == c.EnemyIndex.end()) row->Fail("LargeEnemy: no enemy " + featured + " in enemies.csv");
      large.push_back(it->second);
    }
  }
  // These two settings belong to the level, so only its first phase's cells are read. BakeWaves
  // has already refused levels without phases, so front() exists.
  const SheetRow& first = *rows.Phases.front();
  return {{"phaseDatas", phases},
          {"LevelEnemy", first.Int("EnemyLevel", 0, 255)},
          {"DeployID", first.Int("DeployID", 0, 255)},
          {"LargeEnemy", large}};
}

}  // namespace

void BakeWaves(Campaign& c) {
  const Sheet waves(c.Root, "waves.csv");
  const auto& levels = c.Tables.MapModeDriven.MapModes;
  std::vector<LevelRows> byLevel(levels.size());
  for (const SheetRow& row : waves.Rows()) {
    const int level = row.Int("Level", 0, static_cast<int>(levels.size()) - 1);
    LevelRows& rows = byLevel[static_cast<size_t>(level)];
    // The rows gathered so far give the expected number, so a gap, a repeat or a wrong order
    // fails. Rows of different levels may still be mixed.
    if (row.Int("Phase", 0, 100) != static_cast<int>(rows.Phases.size()))
      row.Fail("Phase must count up from 0 within its level (expected " + std::to_string(rows.Phases.size()) + ")");
    rows.Phases.push_back(&row);
  }
  for (size_t l = 0; l < byLevel.size(); ++l)
    if (byLevel[l].Phases.empty()) waves.Fail(0, "level " + std::to_string(l) + " has no waves");

  for (size_t m = 0; m < c.MapKeys.size(); ++m) {
    const MapMarkers markers = ReadMapMarkers(c, c.MapKeys[m]);
    const nlohmann::json& setup = markers.Field(markers.Doc, "Waves");
    std::vector<int> onMap;
    // Levels are visited in rising order, so front() and back() are the lowest and highest.
    for (size_t l = 0; l < levels.size(); ++l)
      if (levels[l].Map == static_cast<int>(m)) onMap.push_back(static_cast<int>(l));
    // A map no level uses gets no wave file, though its markers were still read.
    if (onMap.empty()) continue;
    // Levels 5, 6, 7 pass, as 7 - 5 + 1 is 3; levels 5, 6, 8 give 4 for three levels and fail. The
    // file stores only StartIndex and a list, so entry i must be level StartIndex + i.
    if (onMap.back() - onMap.front() + 1 != static_cast<int>(onMap.size()))
      waves.Fail(
          0, "map " + c.MapKeys[m] + ": its levels must follow one another (a wave table holds consecutive levels)");
    nlohmann::json enemys = nlohmann::json::array();
    for (const auto& key : markers.Field(setup, "Enemies")) {
      // The type test comes first because get<std::string> throws on other types; dump() can print
      // whatever was found.
      if (!key.is_string() || !c.EnemyIndex.count(key.get<std::string>()))
        markers.Fail("Waves.Enemies: no enemy " + key.dump() + " in enemies.csv");
      enemys.push_back(EnemyAddress(key.get<std::string>()));
    }
    if (enemys.empty() || enemys.size() > EnemyColumns) markers.Fail("Waves.Enemies needs 1 to 10 enemy kinds");
    nlohmann::json phases = nlohmann::json::array();
    // Runs once the enemy list is complete, since its size is the limit LevelPhase checks the
    // columns against.
    for (int l : onMap)
      phases.push_back(LevelPhase(c, byLevel[static_cast<size_t>(l)], static_cast<int>(enemys.size())));
    c.Files.Add(
        std::string(BakedBattle) + "/maps/" + c.MapKeys[m] + "/Waves.json",
        ConfigFile("SimplePhaseDataConfig", {{"EnemySpawnPos", markers.Field(setup, "EnemySpawnPos")},
                                             {"EndPos", markers.Field(setup, "EndPos")},
                                             {"RealEndPos", markers.Field(setup, "RealEndPos")},
                                             {"DeployConfig", markers.Field(setup, "Deploys")},
                                             {"Phases", phases},
                                             {"Enemys", enemys},
                                             {"EnemyCount", enemys.size()},
                                             {"StartIndex", onMap.front()},
                                             {"TimeStartSpawn", markers.Field(setup, "TimeStartSpawn")},
                                             {"TimeLastPhaseSpawn", markers.Field(setup, "TimeLastPhaseSpawn")}}));
  }
}

}  // namespace Bake
