#pragma once

#include <array>
#include <cstdint>

#include "simulation/flowfield/FlowFieldSearch.h"

namespace Sim {

// The last few searches' fields, each kept with everything its search read: the target and
// every base cost. Squads sent to one spot ask for the same search again and again while the
// grid stands still; such a search copies the kept field instead of running again.
class SearchCache {
 public:
  static constexpr int Slots = 8;

  // Same answer and field as SearchFlowField(grid, target, mover, work).
  bool Search(const FlowField& grid, int16_t target, FlowFieldPathFinderComp& mover, SearchWork& work);

 private:
  struct Entry {
    int16_t Target = -1;  // no search yet
    bool Finished = false;
    std::array<uint8_t, FlowGrid::FlowFieldLenght> BaseCosts{};
    ByteArray1920 Cost{};
    Vector2IntArray1920 VectorMove{};
  };

  std::array<uint8_t, FlowGrid::FlowFieldLenght> probe_{};  // the grid's costs now
  std::array<Entry, Slots> entries_{};
  int next_ = 0;  // the slot the next new search replaces
};

}  // namespace Sim
