/*
 * Tests the path from a JSON obstacle sheet to a grid asset. ReadSheet turns the JSON into an
 * ObstacleSheet or throws a SheetError, BakeGrid lays its colliders over the ground cost,
 * CheckGrid lists what breaks the battle's rules, and ToFlowFieldsDataText writes the form the
 * content loader reads. The first tests call these steps directly; the last one runs the built
 * program and judges it by exit code, error text and output file.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/loader/ContentLoader.h"
#include "simulation/schema/config/MapConfig.h"
#include "tools/gridbaker/FlowFieldsDataJson.h"
#include "tools/gridbaker/GridBake.h"
#include "tools/gridbaker/GridChecks.h"

namespace GridBaker {
namespace {

using nlohmann::json;
using Sim::FlowGrid::IndexOf;

int CostAt(const Sim::FlowField& grid, int row, int column) { return grid.BaseFlowFields[IndexOf(row, column)].Cost; }

// Cells are 2 units wide, rows run along x and columns along z. The centre of a cell is x = 2 *
// row - 39 and z = 2 * column - 47, so cell (20, 24) is centred on (1, 1) and the origin is the
// corner where rows 19 and 20 meet columns 23 and 24.
TEST(GridBaker, CollidersRaiseTheCellsTheyCoverToTheirLayersCost) {
  // Coordinates and radii may be numbers or decimal strings. The second box has no size and sits
  // on the centre of cell (20, 24), so it raises that cell alone.
  const ObstacleSheet sheet = ReadSheet(json::parse(R"({
        "groundCost": 2,
        "layerCosts": {"12": 100, "13": 40},
        "colliders": [
            {"layer": 13, "position": [0, 0, 0], "box": [1, 1, 1]},
            {"layer": 12, "position": ["1", 0, "1"], "box": [0, 0, 0]},
            {"layer": 12, "position": [-20, 0, 20], "sphere": "2.5"}
        ]})"));
  const auto grid = BakeGrid(sheet);
  EXPECT_EQ(CostAt(*grid, 19, 23), 40);
  EXPECT_EQ(CostAt(*grid, 20, 24), 100);  // the dearest layer wins
  // Row 21 starts at x = 2, past the box at the origin, and keeps the ground cost.
  EXPECT_EQ(CostAt(*grid, 21, 24), 2);
  // The sphere at x -20, z 20 sits on the corner of four cells and reaches into each, and
  // into the next cells along the axes (2 away), but not the diagonal ones (2.83 away).
  EXPECT_EQ(CostAt(*grid, 9, 33), 100);
  EXPECT_EQ(CostAt(*grid, 10, 34), 100);
  EXPECT_EQ(CostAt(*grid, 8, 34), 100);
  EXPECT_EQ(CostAt(*grid, 8, 32), 2);
  EXPECT_EQ(CostAt(*grid, 8, 35), 2);
  EXPECT_EQ(CostAt(*grid, 11, 33), 100);
  const Sim::Cell& cell = grid->BaseFlowFields[IndexOf(20, 24)];
  EXPECT_EQ(cell.Row, 20);
  EXPECT_EQ(cell.Collum, 24);
  EXPECT_EQ(cell.WolrdPos, (Sim::FixedVector2::FromInt(1, 1)));
}

// Each message starts with the path of the field at fault, list index included, and is compared
// word for word.
TEST(GridBaker, BadSheetsNameTheirField) {
  const struct {
    const char* Sheet;
    const char* Message;
  } cases[] = {
      {R"({"colliders": [{"position": [0, 0, 0], "box": [1, 1, 1]}]})", "colliders[0]: missing \"layer\""},
      {R"({"layerCosts": {"3": 9}, "colliders": [{"layer": 4, "position": [0, 0, 0], "box": [1, 1, 1]}]})",
       "colliders[0].layer: layer 4 has no cost in layerCosts"},
      {R"({"layerCosts": {"3": 9}, "colliders": [{"layer": 3, "position": [0, "x", 0], "box": [1, 1, 1]}]})",
       "colliders[0].position[1]: \"x\" is not a decimal number"},
      {R"({"layerCosts": {"3": 9}, "colliders": [{"layer": 3, "position": [0, 0, 0]}]})",
       "colliders[0]: give either \"box\" or \"sphere\""},
      {R"({"layerCosts": {"3": 300}})", "layerCosts.3: a cost is a whole number from 0 to 255"},
      {R"({"layerCosts": {"33": 1}})", "layerCosts.33: a layer is 0 to 31"},
      {R"({"footprints": [{"position": [0, 0, 0]}]})", "footprints[0]: missing \"name\""},
  };
  for (const auto& c : cases) {
    try {
      ReadSheet(json::parse(c.Sheet));
      // Reached when ReadSheet throws nothing. The failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted " << c.Sheet;
    } catch (const SheetError& error) {
      EXPECT_STREQ(error.what(), c.Message);
    }
  }
}

TEST(GridBaker, ChecksTheRulesOfTheBattleGrid) {
  // A sound map: ground 1, a blocked wall with a gap, a build site on plain ground.
  const ObstacleSheet good = ReadSheet(json::parse(R"({
        "groundCost": 1, "layerCosts": {"12": 255},
        "colliders": [{"layer": 12, "position": [0, 0, 4], "box": [30, 1, 1]}],
        "footprints": [{"name": "site 1", "position": [10, 0, -20], "box": [2, 1, 2]}]})"));
  // Plain ground leaves room for the site: 1 + 200 = 201 stays within 255.
  EXPECT_TRUE(CheckGrid(*BakeGrid(good), good).empty());

  // Each bad map is a copy of the good one with one thing spoiled, so the problem found can be put
  // down to that change.
  ObstacleSheet zero = good;
  zero.GroundCost = 0;
  const std::vector<std::string> zeroProblems = CheckGrid(*BakeGrid(zero), zero);
  // Fatal, since the next line reads the first problem.
  ASSERT_FALSE(zeroProblems.empty());
  EXPECT_EQ(zeroProblems[0], "cell (0, 0) is passable but costs 0");

  ObstacleSheet dear = good;
  dear.GroundCost = 6;  // 86 steps corner to corner: 516
  const std::vector<std::string> dearProblems = CheckGrid(*BakeGrid(dear), dear);
  ASSERT_FALSE(dearProblems.empty());
  EXPECT_NE(dearProblems[0].find("reaches 255"), std::string::npos) << dearProblems[0];

  // The added collider is a box without size at x 10, z -20, the low corner of cell (25, 14),
  // under the footprint of site 1. Its 60 is a valid cost by itself, but 60 + 200 = 260 is over
  // 255.
  ObstacleSheet crowded = good;
  crowded.LayerCosts[13] = 60;
  crowded.Colliders.push_back({13, Sim::FixedVector3::FromInt(10, 0, -20), false, {}, {}});
  const std::vector<std::string> roomProblems = CheckGrid(*BakeGrid(crowded), crowded);
  ASSERT_EQ(roomProblems.size(), 1u);
  EXPECT_EQ(roomProblems[0], "cell (25, 14) under \"site 1\" costs 60: its +200 footprint would pass 255");
}

// Full round trip: the baked grid is written as text, loaded as content and compared cell by cell
// at a few places.
TEST(GridBaker, WritesAnAssetTheContentLoaderReads) {
  const ObstacleSheet sheet = ReadSheet(json::parse(R"({"groundCost": 3, "layerCosts": {"12": 200},
        "colliders": [{"layer": 12, "position": [0, 0, 0], "box": [0, 0, 0]}]})"));
  // The process id keeps test programs running at the same time out of each other's directory.
  const auto root = std::filesystem::temp_directory_path() / ("gridbaker-content-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "battle");
  {
    // The inner scope closes the stream, so the whole text is on disk before the loader reads it.
    std::ofstream out(root / "battle" / "Grid.json");
    out << ToFlowFieldsDataText(*BakeGrid(sheet));
  }
  const Content::LoadedContent content = Content::LoadContent(root, Content::BattleContent);
  // Removed before the first assertion, because a failed ASSERT leaves the test at once and would
  // leave the directory behind.
  std::filesystem::remove_all(root);
  const Sim::FlowFieldsData* data = content.Find<Sim::FlowFieldsData>("battle/Grid");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->CellSize, 2);
  EXPECT_EQ(data->GridSizeX, 40);
  EXPECT_EQ(data->GridSizeZ, 48);
  // 40 rows of 48 columns make 1920 cells; the last is 39 * 48 + 47 = 1919.
  ASSERT_EQ(data->CostMap.size(), 1920u);
  const Sim::Cell& last = data->CostMap[1919];
  EXPECT_EQ(last.Row, 39);
  EXPECT_EQ(last.Collum, 47);
  EXPECT_EQ(last.Cost, 3);
  EXPECT_EQ(last.WolrdPos, (Sim::FixedVector2::FromInt(39, 47)));
  EXPECT_EQ(data->CostMap[IndexOf(20, 24)].Cost, 200);
}

}  // namespace
}  // namespace GridBaker

namespace GridBaker {
namespace {

// The tool itself: writes only a grid that passes its checks, and says why not.
class GridBakerTool : public ::testing::Test {
 protected:
  // Writes the sheet, runs the program through the shell and returns its exit code, or -1 if it
  // did not exit normally. The sheet's stream is closed by its scope before the program starts.
  int Run(const std::string& sheet) {
    {
      std::ofstream out(dir / "sheet.json");
      out << sheet;
    }
    const std::string command = std::string(FORTLINE_BINARY_DIR) + "/bin/gridbaker " + (dir / "sheet.json").string() +
                                " " + (dir / "out.json").string() + " 2> " + (dir / "errors.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Error text of the latest run, as the redirection in Run overwrites the file each time.
  std::string Errors() {
    std::ifstream in(dir / "errors.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Created with the fixture, so each test starts with its directory in place; TearDown deletes it
  // with its contents.
  std::filesystem::path dir = [] {
    auto path = std::filesystem::temp_directory_path() / ("gridbaker-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
};

// Exit code 0 means the grid was written, 1 that it failed the checks and 2 that the sheet was not
// valid JSON.
TEST_F(GridBakerTool, WritesSoundGridsAndRefusesOthers) {
  EXPECT_EQ(Run(R"({"groundCost": 1})"), 0);
  std::ifstream in(dir / "out.json");
  EXPECT_EQ(nlohmann::json::parse(in)["fields"]["CostMap"].size(), 1920u);

  // The first run's output has to go, or its presence would hide whether the refused run wrote a
  // file.
  std::filesystem::remove(dir / "out.json");
  EXPECT_EQ(Run(R"({"groundCost": 0})"), 1);
  EXPECT_NE(Errors().find("is passable but costs 0"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "out.json"));

  EXPECT_EQ(Run(R"({"groundCost": )"), 2);
  EXPECT_NE(Errors().find("is not valid JSON"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "out.json"));
}

}  // namespace
}  // namespace GridBaker
