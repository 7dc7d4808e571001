// The baker as the build runs it: broken sheets stop it with file, line and reason and write
// nothing; the shipped sheets bake to the committed files, the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path Shipped = fs::path(FORTLINE_SOURCE_DIR) / "content";

// Binary mode keeps the bytes as they are, so comparisons also notice line endings. A file that
// cannot be opened reads as empty text.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A content folder holding the shipped sheets and authored tables, baked into by the test.
struct Workspace {
  // Owned by this object, which deletes it at the end. The process id keeps test processes running
  // side by side apart; the name keeps workspaces alive at the same time in one process apart, so
  // those need different names.
  fs::path Root;
  explicit Workspace(const std::string& name)
      : Root(fs::temp_directory_path() / ("fortline-bake-" + name + "-" + std::to_string(::getpid()))) {
    // Clears what an earlier run with the same process id may have left, since stale output would
    // spoil the checks on what a bake wrote.
    fs::remove_all(Root);
    fs::create_directories(Root / "tables");
    fs::copy(Shipped / "sheets", Root / "sheets", fs::copy_options::recursive);
    // Only the authored tables are copied, so any other table found here later was written by the
    // baker.
    for (const char* t : {"CoreGameConfig.json", "MaxStatConfig.json", "SkillConfig.json"})
      fs::copy_file(Shipped / "tables" / t, Root / "tables" / t);
  }
  ~Workspace() { fs::remove_all(Root); }

  // Runs the baker; answers its exit status and what it printed.
  std::pair<int, std::string> Bake() const {
    // Error output is joined to standard output, because the pipe carries only the latter and the
    // tests search the text for the reasons.
    const std::string command =
        (fs::path(FORTLINE_BINARY_DIR) / "bin" / "fortline-bake").string() + " " + Root.string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    // The pipe is read to its end before closing; a baker with much to print would otherwise block
    // on a full pipe.
    std::array<char, 512> buffer;
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    // pclose waits for the command and answers a wait status, not the exit code; WEXITSTATUS takes
    // the code out of it.
    const int status = ::pclose(pipe);
    return {WEXITSTATUS(status), out};
  }

  // Replaces the first line of a sheet that starts with `prefix` (or removes it when `line` is empty).
  void EditLine(const std::string& sheet, const std::string& prefix, const std::string& line) const {
    std::istringstream in(ReadAll(Root / "sheets" / sheet));
    std::ostringstream out;
    bool done = false;
    for (std::string l; std::getline(in, l);) {
      // The prefix counts only at the start of a line, and its trailing comma matters: "3,"
      // matches the row of 3 but not that of 39.
      if (!done && l.rfind(prefix, 0) == 0) {
        done = true;
        if (!line.empty()) out << line << "\n";
        continue;
      }
      out << l << "\n";
    }
    // An ASSERT in a helper returns from the helper alone. The test is marked failed and goes on,
    // with the sheet left unedited.
    ASSERT_TRUE(done) << sheet << " has no line " << prefix;
    std::ofstream(Root / "sheets" / sheet, std::ios::binary) << out.str();
  }

  // Changes the first occurrence only, wherever it stands in the text; like EditLine it fails the
  // test when there is none.
  void Replace(const std::string& sheet, const std::string& from, const std::string& to) const {
    std::string text = ReadAll(Root / "sheets" / sheet);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << sheet << " has no " << from;
    text.replace(at, from.size(), to);
    std::ofstream(Root / "sheets" / sheet, std::ios::binary) << text;
  }
};

// Keys are paths relative to the root with forward slashes, so maps from different roots compare
// equal when the same files hold the same bytes. Needs a finished bake: iterating over a missing
// folder throws.
std::map<std::string, std::string> BakedFiles(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const char* folder : {"battle/campaign", "tables"})
    for (const auto& e : fs::recursive_directory_iterator(root / folder))
      if (e.is_regular_file()) files[fs::relative(e.path(), root).generic_string()] = ReadAll(e.path());
  return files;
}

TEST(Baker, TheShippedSheetsBakeToTheCommittedFilesOnEveryRun) {
  Workspace a("a"), b("b");
  // The second Bake call runs only when the first failed, to print its output.
  ASSERT_EQ(a.Bake().first, 0) << a.Bake().second;
  ASSERT_EQ(b.Bake().first, 0);
  const auto first = BakedFiles(a.Root);
  // The two roots have different paths, so this also catches a path leaking into the output.
  EXPECT_EQ(first, BakedFiles(b.Root));
  for (const auto& [path, text] : first)
    EXPECT_EQ(text, ReadAll(Shipped / path)) << path << " is not what the sheets bake (rebuild to rebake)";
}

TEST(Baker, MarkersBakeInKeyOrderWhateverTheFileOrder) {
  Workspace w("order");
  ASSERT_EQ(w.Bake().first, 0);
  const auto before = BakedFiles(w.Root);
  const fs::path sheet = w.Root / "sheets/maps/meadow.json";
  nlohmann::json doc = nlohmann::json::parse(ReadAll(sheet));
  // Only the order within each variant changes, not the markers themselves, so the second bake
  // must reproduce the first byte for byte.
  for (auto& variant : doc["Variants"]) std::reverse(variant["Markers"].begin(), variant["Markers"].end());
  // The temporary stream closes at the end of this statement, so the sheet is fully on disk before
  // the baker reads it.
  std::ofstream(sheet, std::ios::binary) << doc.dump(2);
  ASSERT_EQ(w.Bake().first, 0);
  EXPECT_EQ(BakedFiles(w.Root), before);
}

TEST(Baker, ABrokenSheetStopsWithFileLineAndReasonAndWritesNothing) {
  struct Case {
    const char* sheet;
    const char* prefix;  // the line to replace
    const char* line;    // its replacement ("" removes it)
    // A fragment the output must contain; some cases pin the sheet and line too, others only the
    // reason.
    const char* error;
  };
  // Messages may count differently from the rows. The third column of the badlands row says 3 and
  // is reported as IndexMap 2, counted from 0. A costs.csv row holds the step that leads to its
  // level: the row of 3 is reported as the step from level 2, the row of 10 as the step from level
  // 9.
  const Case cases[] = {
      {"levels.csv", "39,", "", "sheets/levels.csv: needs 40 levels, has 39"},
      {"levels.csv", "12,", "12,nowhere,1,BattleGround,,5,420,340,90,4,8", "sheets/levels.csv:19: Map: no map nowhere"},
      {"levels.csv", "13,", "13,badlands,3,BattleGround,chieftain,5,430,360,95,4,8", "IndexMap 2 is outside 0..1"},
      {"levels.csv", "14,", "14,forest,1,Raid,,5,440,380,100,4,8", "Mode: unknown value \"Raid\""},
      {"waves.csv", "5,0,", "", "Phase must count up from 0 within its level"},
      {"waves.csv", "2,0,", "2,0,6,3,1,0,0,2,0,0,0,0,0,1,,0", "Enemy5: the map's wave table has only 3 enemy kinds"},
      {"waves.csv", "3,1,", "3,1,7,0,0,0,0,0,0,0,0,0,0,1,,0", "a phase without enemies"},
      {"troops.csv", "ranger,",
       "ranger,RANGER,COMMON,HUMAN,RANGE,Ranger,120,0.07,35,3.0,15,0.08,0,7,9,1.0,1,1.2,0.3,3,0.15,0.45,battle/common/"
       "Attacks/UnitAttack,battle/common/templates/Barracks",
       "sheets/troops.csv:6: Ranger: AttackSpeed divides"},
      {"troops.csv", "spear,", "", "needs one row per troop kind (5)"},
      {"costs.csv", "3,", "3,80,5,130,0,180,0,230,0,280,0",
       "troop kind 0: the step from level 2 is no star step but costs gems"},
      {"costs.csv", "10,", "10,100,0,100,0,100,0,100,0,100,0",
       "the step from level 9 is a star step but costs no gems"},
      {"enemies.csv", "grunt,",
       "militia,INFANTRY,COMMON,ORC,MELEE,Orc "
       "Grunt,210,0.06,12,3.0,15,0.06,1.0,1.5,7,1.5,1,1.0,0.5,1,0.05,0.55,battle/common/Attacks/UnitAttack,,Rage,x,all",
       "Key militia is used twice"},
      {"enemies.csv", "grunt,",
       "grunt,INFANTRY,COMMON,ORC,MELEE,Orc "
       "Grunt,210,0.06,12,3.0,15,0.06,1.0,1.5,7,1.5,1,1.0,0.5,1,0.05,0.55,battle/common/Attacks/"
       "UnitAttack,,Rage,x,walls",
       "Targets: \"walls\" is neither all nor buildings"},
      {"bases.csv", "0,", "0,0,100,0,30,9,1.2,1200,12,7,1.2,art/buildings/keep-1.png",
       "sheets/bases.csv:3: BaseHP must be above 0"},
      {"bases.csv", "5,", "5,4800,400,6600,48,9,1.2,1180,23,7,1.2,", "Model: every base level needs a picture"},
      {"troop_models.csv", "spear,2,", "spear,2,-22,0,228,0,1,1,-37,16,388,422,-28,0,291,316",
       "sheets/troop_models.csv:21: SizeMenu must be above 0"},
      {"troop_models.csv", "sword,1,", "sword,1,-15,0,196,208,1,1,west,16,333,354,-19,0,250,265",
       "ShopX: \"west\" is not a decimal number"},
      {"troop_models.csv", "scout,4,", "", "scout has no row for star 4"},
      {"clans.csv", "SIEGE,", "ENGINEER,art/icons/clans/siege.png", "Clan: unknown value \"ENGINEER\""},
      {"enemy_bases.csv", "7,", "7,2000,24,9,1.2,1200,12,7,1.2,800,0,0,1,7,-1,-1", "IndexConstruct3: 7 is outside"},
      {"maps.csv", "forest,", "", "map forest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sheet) + " " + c.prefix);
    // A fresh copy for each case, so one broken row cannot hide or cause the error of the next.
    // The name can be reused because each workspace is gone before the next is made.
    Workspace w("broken");
    w.EditLine(c.sheet, c.prefix, c.line);
    const auto [status, out] = w.Bake();
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(c.error), std::string::npos) << out;
    // The workspace starts with only sheets and tables, so a battle folder could come from nowhere
    // but the baker.
    EXPECT_FALSE(fs::exists(w.Root / "battle")) << "a broken sheet wrote files";
  }
}

TEST(Baker, DuplicateMarkerKeysAreRejected) {
  Workspace w("markers");
  // Gives the wall marker the key that another marker already holds.
  w.Replace("maps/glacier.json", "\"Key\": \"wall\"", "\"Key\": \"base\"");
  const auto [status, out] = w.Bake();
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find("sheets/maps/glacier.json: marker key base is used twice"), std::string::npos) << out;
}

TEST(Baker, LanesBakeIntoTheFormationAndGroundMarkers) {
  // Reads the committed files without baking; the first test is what ties them to the sheets.
  const auto baked = [](const std::string& path) { return nlohmann::json::parse(ReadAll(Shipped / path)); };
  const nlohmann::json deploy = baked("battle/campaign/maps/meadow/Deploy1.json")["fields"];
  ASSERT_EQ(deploy["OrderAttackDeploy"].size(), 3u);
  EXPECT_EQ(deploy["OrderAttackDeploy"][1]["OrderAttackPos"][0], nlohmann::json::parse("[1, 0, 23]"));
  EXPECT_EQ(deploy["PosFrontWall"].size(), 6u);
  const nlohmann::json marker = baked("battle/campaign/maps/meadow/Zones1/lane-east-front.json")["components"];
  // Compared as parsed values, so key order and spacing in the file do not matter.
  EXPECT_EQ(marker["CheckPosition"], nlohmann::json::parse(R"({"IndexAttackPosition": 2, "IndexPosition": 1})"));
  EXPECT_EQ(marker["PhysicsCollider3D"]["IsTrigger"], true);
  bool placed = false;
  const nlohmann::json spawn = baked("battle/campaign/maps/meadow/Spawn1.json");
  // One matching entry anywhere in the list is enough. The prototype id is the path of the marker
  // file read above without its .json.
  for (const auto& d : spawn["fields"]["Data"])
    placed |= d["IDPrototype"] == "battle/campaign/maps/meadow/Zones1/lane-east-front" && d["Layer"] == 15;
  EXPECT_TRUE(placed);
}

TEST(Baker, ABrokenLaneIsRejectedWithItsReason) {
  struct Case {
    const char* edit;  // JSON pointer under meadow's first variant's Lanes
    const char* value;
    const char* error;
  };
  const Case cases[] = {
      {"/Zones/0/Slot", "7", "variant 1: Lanes.zone lane-west-home: Slot 7 is outside 0..1"},
      {"/Rows/1/0", "[0, 0, 40]", "variant 1: Lanes.Rows[1][0] stands on enemy-base"},
      {"/Defence", "[[0, 0, -26]]", "variant 1: Lanes.Defence: needs one defence point per build site (6)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    Workspace w("lanes");
    const fs::path sheet = w.Root / "sheets/maps/meadow.json";
    nlohmann::json doc = nlohmann::json::parse(ReadAll(sheet));
    // The pointer is resolved inside the first variant's Lanes: "/Rows/1/0" replaces the first
    // entry of the second row, "/Defence" the whole list. Messages count variants from 1 but list
    // positions from 0, hence "variant 1" beside Rows[1][0].
    doc["Variants"][0]["Lanes"][nlohmann::json::json_pointer(c.edit)] = nlohmann::json::parse(c.value);
    std::ofstream(sheet, std::ios::binary) << doc.dump(1);
    const auto [status, out] = w.Bake();
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(std::string("sheets/maps/meadow.json: ") + c.error), std::string::npos) << out;
  }
}

}  // namespace
