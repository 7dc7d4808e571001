#pragma once
// The baked grid as the map's flow-field data asset, in the content loader's form: its three
// size fields and the cost map, one cell per grid square in index order, fixed-point values
// as decimal text.
#include <string>

#include <nlohmann/json.hpp>

#include "simulation/schema/FlowFieldRecords.h"

namespace GridBaker {

inline nlohmann::json ToFlowFieldsDataJson(const Sim::FlowField& grid) {
  nlohmann::json costMap = nlohmann::json::array();
  for (const Sim::Cell& cell : grid.BaseFlowFields) {
    costMap.push_back({{"Cost", cell.Cost},
                       {"Collum", cell.Collum},
                       {"Row", cell.Row},
                       {"WolrdPos", {cell.WolrdPos.X.ToString(), cell.WolrdPos.Y.ToString()}}});
  }
  const nlohmann::json fields = {
      {"CellSize", grid.CellSize}, {"GridSizeX", grid.GridSizeX}, {"GridSizeZ", grid.GridSizeZ}, {"CostMap", costMap}};
  return {{"class", "FlowFieldsData"}, {"fields", fields}};
}

// The asset as text for content/, one cell a line.
inline std::string ToFlowFieldsDataText(const Sim::FlowField& grid) {
  const nlohmann::json asset = ToFlowFieldsDataJson(grid);
  const nlohmann::json& fields = asset["fields"];
  std::string text = "{\"class\": \"FlowFieldsData\", \"fields\": {\"CellSize\": " + fields["CellSize"].dump() +
                     ", \"GridSizeX\": " + fields["GridSizeX"].dump() +
                     ", \"GridSizeZ\": " + fields["GridSizeZ"].dump() + ", \"CostMap\": [\n";
  const nlohmann::json& cells = fields["CostMap"];
  for (size_t i = 0; i < cells.size(); ++i)
    text.append("  ").append(cells[i].dump()).append(i + 1 < cells.size() ? ",\n" : "\n");
  return text.append("]}}\n");
}

}  // namespace GridBaker
