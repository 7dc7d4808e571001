#pragma once
// The baked grid as the map's flow-field data asset: its three size fields and the cost map,
// one cell per grid square in index order, fixed-point values as decimal text.
#include <nlohmann/json.hpp>

#include "simulation/schema/FlowFieldRecords.h"

namespace GridBaker {

inline nlohmann::json ToFlowFieldsDataJson(const Sim::FlowField& grid) {
    nlohmann::json costMap = nlohmann::json::array();
    for (const Sim::Cell& cell : grid.BaseFlowFields) {
        costMap.push_back({{"Cost", cell.Cost},
                           {"Collum", cell.Collum},
                           {"Row", cell.Row},
                           {"WolrdPos", {{"X", cell.WolrdPos.X.ToString()}, {"Y", cell.WolrdPos.Y.ToString()}}}});
    }
    return {{"CellSize", grid.CellSize}, {"GridSizeX", grid.GridSizeX}, {"GridSizeZ", grid.GridSizeZ}, {"CostMap", costMap}};
}

}  // namespace GridBaker
