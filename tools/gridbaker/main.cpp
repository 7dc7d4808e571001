// gridbaker SHEET OUT: bakes a map's obstacle sheet into its flow-field data and checks it.
// Exit status: 0 written, 1 the grid breaks a rule (nothing written), 2 bad arguments or input.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/gridbaker/FlowFieldsDataJson.h"
#include "tools/gridbaker/GridBake.h"
#include "tools/gridbaker/GridChecks.h"

namespace {

constexpr size_t ProblemsShown = 20;

// Written beside the target and renamed over it, so a failed run leaves the old file whole.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << text) || !out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gridbaker SHEET.json OUT.json\n";
    return 2;
  }
  GridBaker::ObstacleSheet sheet;
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
      std::cerr << "gridbaker: cannot read " << argv[1] << "\n";
      return 2;
    }
    sheet = GridBaker::ReadSheet(nlohmann::json::parse(in));
  } catch (const nlohmann::json::exception& error) {
    std::cerr << "gridbaker: " << argv[1] << " is not valid JSON: " << error.what() << "\n";
    return 2;
  } catch (const GridBaker::SheetError& error) {
    std::cerr << "gridbaker: " << argv[1] << ": " << error.what() << "\n";
    return 2;
  }

  const auto grid = GridBaker::BakeGrid(sheet);
  const std::vector<std::string> problems = GridBaker::CheckGrid(*grid, sheet);
  if (!problems.empty()) {
    for (size_t i = 0; i < problems.size() && i < ProblemsShown; ++i) std::cerr << "gridbaker: " << problems[i] << "\n";
    if (problems.size() > ProblemsShown) std::cerr << "gridbaker: ... " << problems.size() - ProblemsShown << " more\n";
    return 1;
  }
  if (!WriteWhole(argv[2], GridBaker::ToFlowFieldsDataText(*grid))) {
    std::cerr << "gridbaker: cannot write " << argv[2] << "\n";
    return 2;
  }
  std::cout << "gridbaker: wrote " << argv[2] << "\n";
  return 0;
}
