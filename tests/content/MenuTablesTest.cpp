/*
 * Loads the menu tables through MenuTables::Load, once as shipped and otherwise from a scratch
 * copy whose JSON has been edited, then checks the values read or the TableError thrown.
 * ScratchTables owns the copy: it is built on construction, changed in place through Edit and
 * deleted on destruction, so the shipped content is only read. The error test shares one copy
 * among its cases, which works because each case puts its table back before the next one starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "content/loader/tables/MenuTables.h"

namespace fs = std::filesystem;

namespace {

// The content root comes from a compile-time macro, not from the working directory of the test
// run.
const fs::path Shipped = fs::path(FORTLINE_SOURCE_DIR) / "content";

// The counts are those of the shipped tables, so adding a level, map, skill or troop kind to the
// content means changing them here too.
TEST(MenuTables, TheGameContentLoads) {
  const MenuTables t = MenuTables::Load(MenuTables::Under(Shipped.string()));
  EXPECT_EQ(t.CoreGameConfig.MaxStamina, 300);
  EXPECT_EQ(t.CoreGameConfig.MaxLevelTroop, 29);
  EXPECT_EQ(t.SkillConfig.Skills.size(), 6u);
  // Ends the test on a wrong row count, because the next line indexes the first row.
  ASSERT_EQ(t.TroopUpgradeDriven.StatUpgrades.size(), static_cast<size_t>(t.CoreGameConfig.AmountTroop));
  // As many coin prices as MaxLevelTroop checked above.
  EXPECT_EQ(t.TroopUpgradeDriven.StatUpgrades[0].CoinUpgrade.size(), 29u);
  ASSERT_NE(t.SkillConfig.GetSkillByName(UltiName::EARTH_QUAKE), nullptr);
  // Compares addresses, not values: the lookup has to return the table's own sixth entry, not a
  // copy or another row.
  EXPECT_EQ(t.SkillConfig.GetSkillByName(UltiName::EARTH_QUAKE), &t.SkillConfig.Skills[5]);
  EXPECT_EQ(t.MapModeDriven.MapModes.size(), 40u);
  EXPECT_EQ(t.MapConfig.Maps.size(), 6u);
  EXPECT_EQ(t.TroopNameConfig.TroopInfos.size(), 5u);
  // Every kind shows its clan's crest and its attack type's symbol; every base level has its picture.
  for (const TroopMenuInfo& kind : t.TroopNameConfig.TroopInfos) {
    EXPECT_NE(t.TroopNameConfig.GetRaceIcon(kind.TroopStatEntity.Class), nullptr) << kind.TroopStatEntity.Name;
    EXPECT_NE(t.TroopNameConfig.GetSpriteAttackType(kind.TroopStatEntity.AttackType), nullptr);
  }
  EXPECT_EQ(t.TroopNameConfig.BaseModels.size(), t.FountainDriven.Fountains.size());
  // Two empty tables would pass the size comparison above, so emptiness is ruled out on its own.
  EXPECT_FALSE(t.FountainDriven.Fountains.empty());
  EXPECT_FALSE(t.EnemyPassiveDriven.EnemyStats.empty());
}

using json = nlohmann::json;

// A scratch copy of the shipped tables, gone with the test.
struct ScratchTables {
  // The process id keeps test processes that run at the same time out of each other's copy. Two
  // live ScratchTables in one process would share the directory.
  const fs::path root = fs::temp_directory_path() / ("fortline-tables-" + std::to_string(::getpid()));
  ScratchTables() {
    // Clears what an earlier process with the same id may have left; by default the copy refuses
    // to overwrite existing files.
    fs::remove_all(root);
    fs::create_directories(root);
    // Without the recursive option this copies the files directly in the tables directory, not its
    // subdirectories.
    fs::copy(Shipped / "tables", root / "tables");
  }
  ~ScratchTables() { fs::remove_all(root); }
  // Parses the whole table, lets the callback change it in memory and writes it back. It is const
  // because only the file changes, never the path held here.
  void Edit(const char* file, const std::function<void(json&)>& edit) const {
    const fs::path path = root / "tables" / file;
    // The temporary stream closes at the end of this statement, before the same path is opened for
    // writing.
    json doc = json::parse(std::ifstream(path));
    edit(doc);
    // This temporary closes here too, so the text is flushed before a load reads the file.
    std::ofstream(path) << doc.dump();
  }
};

// Battle values take the content loader's decimal reading, text or number, so no float reaches a battle.
TEST(MenuTables, BattleValuesReadAsTheContentLoaderReadsDecimals) {
  const ScratchTables scratch;
  scratch.Edit("SkillConfig.json", [](json& d) { d["Skills"][3]["RangeDetect"] = "0.3"; });
  // Mixes both spellings in one position: -18.7 and 0 are JSON numbers, 2.25 is text.
  scratch.Edit("MapConfig.json", [](json& d) { d["Maps"][0]["BuildSites"][0][0] = json::array({-18.7, 0, "2.25"}); });
  const MenuTables t = MenuTables::Load(MenuTables::Under(scratch.root.string()));
  // Exact equality is the point: 0.3 has no exact binary form, so a detour through a float could
  // end in a different fixed-point value.
  EXPECT_EQ(t.SkillConfig.Skills[3].RangeDetect, Sim::Fixed::Parse("0.3"));
  const Sim::FixedVector3 site = t.MapConfig.Maps[0].BuildSites[0][0];
  EXPECT_EQ(site.X, Sim::Fixed::Parse("-18.7"));
  EXPECT_EQ(site.Z, Sim::Fixed::Parse("2.25"));
}

// Each case rewrites one field of one shipped table file; the load must fail naming file, row and reason.
TEST(MenuTables, ABrokenTableNamesFileRowAndReason) {
  const ScratchTables scratch;
  const fs::path& root = scratch.root;
  // The error is a fragment that must occur somewhere in the message, not the whole message.
  struct Case {
    const char* file;
    std::function<void(json&)> edit;
    const char* error;
  };
  const Case cases[] = {
      {"CoreGameConfig.json", [](json& d) { d.erase("MaxLevelTroop"); }, "CoreGameConfig.json: missing MaxLevelTroop"},
      {"CoreGameConfig.json", [](json& d) { d["MaxStamina"] = -1; }, "MaxStamina must be a whole number from 0"},
      {"CoreGameConfig.json", [](json& d) { d["StandardSpeed"] = 0; }, "StandardSpeed divides"},
      {"CoreGameConfig.json",
       [](json& d) {
         // The drop from 5 to 4 is the only descent; the remaining values ascend.
         d["MaxLevelGetStar"] = {5, 4, 15, 20, 25};
       },
       "MaxLevelGetStar must ascend"},
      {"SkillConfig.json", [](json& d) { d["Skills"][2]["NameSkill"] = "FIRE"; },
       "SkillConfig.json: unknown skill FIRE"},
      {"SkillConfig.json",
       [](json& d) {
         // Three shares of 30 make the 90 that the message reports.
         d["RateRandomSkill"][1]["RateRandomSkillType"] = {30, 30, 30};
       },
       "RateRandomSkill[1]: RateRandomSkillType adds up to 90, not 100"},
      {"TroopUpgradeDriven.json", [](json& d) { d["StatUpgrades"][0]["CoinUpgrade"][1] = -5; },
       "CoinUpgrade must hold whole numbers"},
      {"TroopUpgradeDriven.json",
       [](json& d) {
         // The error names level 4, the index of the second price set here. The next case likewise
         // changes GemUpgrade[7] and expects level 7.
         d["StatUpgrades"][2]["GemUpgrade"][3] = 0;
         d["StatUpgrades"][2]["GemUpgrade"][4] = 0;
       },
       "troop kind 2: the step from level 4 is a star step but costs no gems"},
      {"TroopUpgradeDriven.json", [](json& d) { d["StatUpgrades"][1]["GemUpgrade"][7] = 10; },
       "troop kind 1: the step from level 7 is no star step but costs gems"},
      {"MaxStatConfig.json", [](json& d) { d["StatLimit"][2]["Stats"][1] = 10; },
       "StatLimit[2]: stat 1: limits must ascend"},
      {"MaxStatConfig.json", [](json& d) { d["StatLimit"][0]["Stats"][3] = 0; },
       "StatLimit[0]: stat 3: a limit divides its bar"},
      {"MapModeDriven.json", [](json& d) { d["MapModes"].erase(39); }, "needs 40 levels, has 39"},
      {"MapModeDriven.json", [](json& d) { d["MapModes"][7]["Map"] = 6; }, "MapModes[7]: Map 6 is outside 0..5"},
      {"MapModeDriven.json", [](json& d) { d["MapModes"][3]["IndexMap"] = 2; },
       "MapModes[3]: IndexMap 2 is outside 0..1"},
      {"MapModeDriven.json", [](json& d) { d["MapModes"][9]["Boss"] = 99; }, "MapModes[9]: Boss 99 is outside"},
      {"FountainDriven.json", [](json& d) { d["Fountains"].back()["BaseHP"] = 0; }, "divide the base bars"},
      {"TroopNameConfig.json", [](json& d) { d["TroopInfos"][1]["TroopStatEntity"]["AttackSpeed"] = 0; },
       "TroopInfos[1]: Ranger: AttackSpeed divides"},
      {"TroopNameConfig.json", [](json& d) { d["TroopInfos"][2]["TroopPassives"][3]["SizeMenu"] = {120}; },
       "TroopInfos[2]: TroopPassives[3]: SizeMenu must be [x, y]"},
      {"TroopNameConfig.json",
       [](json& d) {
         // Only the width is 0; the height stays valid, so one bad component has to be enough.
         d["TroopInfos"][3]["TroopPassives"][1]["SizeShop"] = {0, 300};
       },
       "TroopInfos[3]: star 1: SizeShop must be above 0"},
      {"TroopNameConfig.json", [](json& d) { d["TroopInfos"][0]["TroopPassives"][5].erase("PosModelShop"); },
       "TroopInfos[0]: TroopPassives[5]: missing PosModelShop"},
      {"TroopNameConfig.json", [](json& d) { d["ClanInfos"][1]["Clan"] = "WIZARD"; },
       "ClanInfos[1]: Clan: unknown value WIZARD"},
      {"TroopNameConfig.json", [](json& d) { d["SpriteAttackTyp"][0].erase("IconType"); },
       "SpriteAttackTyp[0]: missing IconType"},
      {"TroopNameConfig.json", [](json& d) { d["BaseModels"][2] = ""; }, "BaseModels must hold addresses"},
      {"MapConfig.json", [](json& d) { d["Maps"][4]["MapSpawn"].erase(1); }, "Maps[4]: map, Grid, MapSpawn"},
      {"MapConfig.json",
       [](json& d) {
         d["Maps"][1]["BuildSites"][0][2] = {1, 2};
       },
       "BuildSites must hold [x, y, z] positions"},
      {"MapConfig.json", [](json& d) { d["Maps"][1]["BuildSites"][0][2][0] = "west"; },
       "BuildSites: \"west\" is not a fixed-point number"},
      {"SkillConfig.json", [](json& d) { d["Skills"][4]["RangeDetect"] = true; },
       "RangeDetect: expected a number or decimal text"},
  };
  for (const Case& c : cases) {
    const fs::path file = root / "tables" / c.file;
    // Kept beside the tables directory, not in it. Each case overwrites the backup of the case
    // before.
    const fs::path saved = root / "saved.json";
    fs::copy_file(file, saved, fs::copy_options::overwrite_existing);
    scratch.Edit(c.file, c.edit);
    try {
      MenuTables::Load(MenuTables::Under(root.string()));
      // A non-fatal failure, so the table is still restored and the remaining cases still run.
      ADD_FAILURE() << c.file << " loaded; expected " << c.error;
    } catch (const TableError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
      // Checked separately because many of the expected fragments do not contain the file name.
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
    }
    // Without this the next case would also meet this case's damage and could fail for the wrong
    // reason.
    fs::copy_file(saved, file, fs::copy_options::overwrite_existing);
  }
}

}  // namespace
