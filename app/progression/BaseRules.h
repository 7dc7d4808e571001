#pragma once
// The player base's upgrade: what the next level costs, the step itself (charge and level change
// together, so a refused step leaves both as they were) and the figures the base screens show.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "content/loader/tables/CoreGameConfig.h"
#include "content/loader/tables/FountainDriven.h"

namespace Progression {

// Stored from 0, shown from 1; above this level the base is at its top.
inline constexpr int HighestRaisableBaseLevel = 8;
// The label of the top level.
inline constexpr int TopBaseLevelShown = 10;

bool BaseAtTop(int level);

// Coins for the step from `level`; none at the top or where the price list has no entry.
std::optional<int32_t> BaseUpgradePrice(const CoreGameConfig& core, int level);

enum class BaseStep { Done, NotEnoughCoin, AtTop };

// One base level for its coins: both change, or neither.
BaseStep UpgradeBase(const CoreGameConfig& core, int32_t& coin, int32_t& level);

// The five bars in stat order (health, damage, attack speed, the move-speed slot holding gold,
// range): each bar's fill against the top level and the figure it stands for.
struct BaseFigures {
  int Power = 0;
  std::array<float, 5> Fill{};
  std::array<float, 5> Value{};
};

// The base tab: health and damage against the top row, the speed and range bars full, the gold
// slot empty.
BaseFigures PanelFigures(const FountainDriven& bases, int level);
// The upgrade popup: the same with the first gold figure of the level (`gold`, one per base
// level) against the top row's in the fourth bar. Levels past a table's end read its last row.
BaseFigures PopupFigures(const FountainDriven& bases, const std::vector<int32_t>& gold, int level);

}  // namespace Progression
