/*
 * Prices and applies a base upgrade, and turns the level tables into bar fills and values.
 * UpgradeBase relies on BaseUpgradePrice for every level check, and PopupFigures builds on
 * PanelFigures by filling in the gold slot.
 */
#include "app/progression/BaseRules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Progression {

namespace {

template <class T>
const T& RowAt(const std::vector<T>& rows, int index, const char* table) {
  // Checked before the clamp, which would otherwise get an upper bound of -1, below its lower one.
  if (rows.empty()) throw std::out_of_range(std::string(table) + " has no rows");
  return rows[static_cast<std::size_t>(std::clamp<int>(index, 0, static_cast<int>(rows.size()) - 1))];
}

float Share(float part, float whole) { return whole > 0 ? part / whole : 0.f; }

}  // namespace

bool BaseAtTop(int level) { return level > HighestRaisableBaseLevel; }

std::optional<int32_t> BaseUpgradePrice(const CoreGameConfig& core, int level) {
  // Level 8 is the last that can be raised, to 9, which is shown as 10.
  if (level < 0 || BaseAtTop(level) || level >= static_cast<int>(core.CostUpgradeBase.size())) return std::nullopt;
  return core.CostUpgradeBase[static_cast<std::size_t>(level)];
}

BaseStep UpgradeBase(const CoreGameConfig& core, int32_t& coin, int32_t& level) {
  // A negative level or a missing price also comes back as AtTop.
  const std::optional<int32_t> price = BaseUpgradePrice(core, level);
  if (!price) return BaseStep::AtTop;
  if (coin < *price) return BaseStep::NotEnoughCoin;
  coin -= *price;
  ++level;
  return BaseStep::Done;
}

BaseFigures PanelFigures(const FountainDriven& bases, int level) {
  const FountainEntity& now = RowAt(bases.Fountains, level, "FountainDriven");
  // Must follow RowAt, which has already thrown if the table is empty.
  const FountainEntity& top = bases.Fountains.back();
  BaseFigures figures;
  figures.Power = now.Power;
  figures.Fill = {Share(now.BaseHP, top.BaseHP), Share(now.BaseDamage, top.BaseDamage), 1.f, 0.f, 1.f};
  figures.Value = {now.BaseHP, now.BaseDamage, now.BaseAttackSpeed, 0.f, now.BaseAttackRange};
  return figures;
}

BaseFigures PopupFigures(const FountainDriven& bases, const std::vector<int32_t>& gold, int level) {
  BaseFigures figures = PanelFigures(bases, level);
  const int topLevel = static_cast<int>(bases.Fountains.size()) - 1;
  const float now = static_cast<float>(RowAt(gold, level, "the gold rows"));
  // The top level comes from the base table; a shorter gold list is read at its last row.
  figures.Fill[3] = Share(now, static_cast<float>(RowAt(gold, topLevel, "the gold rows")));
  figures.Value[3] = now;
  return figures;
}

}  // namespace Progression
