#include "platform/sim/QueryGrid.h"

#include <algorithm>
#include <array>

#include "platform/sim/OverlapTests.h"
#include "platform/sim/Transform3D.h"

namespace Sim {
namespace {

// Colliders with bounds up to this are filed by their position; the few larger ones go aside.
constexpr Fixed SmallBound = Fixed::FromInt(2);
constexpr int FineCellShift = Fixed::FractionBits + 1;  // two metres
constexpr int64_t FineCellSize = int64_t{1} << FineCellShift;
// A collider that came farther than this from its place in the picture is set aside, so that
// one long move does not widen every walk.
constexpr Fixed FarMove = Fixed::FromInt(1);

}  // namespace

int32_t QueryGrid::CoarseCell(Fixed v, Fixed min, int32_t count) const {
  const Fixed offset = v - min;
  // Whole-metre cells: the quotient below rounds as floor((offset / cellSize_)) does.
  const int64_t cell = cellSize_.Raw > 0 && cellSize_.Raw % Fixed::RawOne == 0
                           ? (offset.Raw < 0 ? 0 : offset.Raw / cellSize_.Raw)
                           : (offset / cellSize_).FloorToInt();
  return static_cast<int32_t>(std::clamp<int64_t>(cell, 0, count - 1));
}

int32_t QueryGrid::FineCell(Fixed v, Fixed min, int32_t count) const {
  const int64_t offset = (v - min).Raw;
  const int64_t cell = fineSize_ <= 0 || offset < 0 ? 0 : offset >> FineCellShift;
  return static_cast<int32_t>(std::min<int64_t>(cell, count - 1));
}

Fixed QueryGrid::RingDistance(FixedVector3 centre, int32_t cx, int32_t cz, int32_t ring) const {
  // The ring lies outside the block of cells within ring - 1 of (cx, cz); clamped cells hold
  // colliders beyond the field's edge, farther still.
  const int64_t fx = (centre.X - min_.X).Raw, fz = (centre.Z - min_.Y).Raw;
  const int64_t nearest = std::min({fx - (cx - ring + 1) * FineCellSize, (cx + ring) * FineCellSize - fx,
                                    fz - (cz - ring + 1) * FineCellSize, (cz + ring) * FineCellSize - fz});
  return Fixed::FromRaw(nearest);
}

CellSpan QueryGrid::CoarseCells(FixedVector3 centre, Fixed radius) const {
  return {CoarseCell(centre.X - radius, min_.X, columns_), CoarseCell(centre.X + radius, min_.X, columns_),
          CoarseCell(centre.Z - radius, min_.Y, rows_), CoarseCell(centre.Z + radius, min_.Y, rows_)};
}

void QueryGrid::Build(const PhysicsSettings& s, std::span<const ColliderEntry> colliders) {
  columns_ = std::max(1, s.GridColumns);
  rows_ = std::max(1, s.GridRows);
  min_ = s.GridMin;
  cellSize_ = Fixed::FromInt(s.GridCellSize);
  // Fine cells over the settings' field; one cell when it has no size.
  const bool sized = s.GridCellSize > 0;
  fineSize_ = sized ? FineCellSize : 0;
  const auto cellsOver = [&](int32_t count) {
    return static_cast<int32_t>((int64_t{count} * s.GridCellSize * Fixed::RawOne + FineCellSize - 1) / FineCellSize);
  };
  fineColumns_ = sized ? cellsOver(columns_) : 1;
  fineRows_ = sized ? cellsOver(rows_) : 1;

  colliders_.clear();
  large_.clear();
  sheets_.clear();
  cellOf_.clear();
  std::array<int32_t, 32> sheetOfLayer;
  sheetOfLayer.fill(-1);
  const size_t cells = static_cast<size_t>(fineColumns_) * static_cast<size_t>(fineRows_);
  for (const ColliderEntry& c : colliders) {
    const Fixed bound = c.Collider->Shape.BoundingRadius();
    const FixedVector3 position = c.Transform->Position;
    const int32_t layer = c.Collider->Layer;
    colliders_.push_back({c.Entity, position, c.Collider->Shape, layer, OverlapTests::BodyKind(c.Body),
                          static_cast<bool>(c.Collider->IsTrigger), CoarseCells(position, bound)});
    cellOf_.push_back(-1);
    if (bound > SmallBound || bound.Raw < 0) {
      large_.push_back(static_cast<uint32_t>(colliders_.size() - 1));
      continue;
    }
    if (layer < 0 || layer > 31) continue;  // no query hits it
    int32_t& sheet = sheetOfLayer[static_cast<size_t>(layer)];
    if (sheet < 0) {
      sheet = static_cast<int32_t>(sheets_.size());
      sheets_.push_back({layer, bound, sheets_.size() * cells});
    }
    Sheet& filed = sheets_[static_cast<size_t>(sheet)];
    filed.Bound = FixedMath::Max(filed.Bound, bound);
    cellOf_.back() = static_cast<int64_t>(
        CellIndex(filed, FineCell(position.X, min_.X, fineColumns_), FineCell(position.Z, min_.Y, fineRows_)));
  }
  start_.assign(sheets_.size() * cells + 1, 0);
  for (int64_t cell : cellOf_)
    if (cell >= 0) ++start_[static_cast<size_t>(cell) + 1];
  for (size_t cell = 1; cell < start_.size(); ++cell) start_[cell] += start_[cell - 1];
  items_.resize(start_.back());
  fill_.assign(start_.begin(), start_.end() - 1);
  for (uint32_t i = 0; i < colliders_.size(); ++i)
    if (cellOf_[i] >= 0) items_[fill_[static_cast<size_t>(cellOf_[i])]++] = i;
  aside_.clear();
  setAside_.assign(colliders_.size(), 0);
  drift_ = Fixed::Zero();
}

Fixed QueryGrid::RingBound(int32_t layerMask) const {
  Fixed bound;
  for (const Sheet& sheet : sheets_)
    if (OnLayers(sheet.Layer, layerMask)) bound = FixedMath::Max(bound, sheet.Bound);
  return bound;
}

void QueryGrid::Recheck(std::span<const ColliderEntry> now) {
  aside_.clear();
  setAside_.assign(colliders_.size(), 0);
  drift_ = Fixed::Zero();
  auto current = now.begin();
  for (uint32_t i = 0; i < colliders_.size(); ++i) {
    const ColliderSnapshot& c = colliders_[i];
    while (current != now.end() && current->Entity.Index < c.Entity.Index) ++current;
    if (cellOf_[i] < 0) continue;  // large ones are walked first anyway; the others never
    const bool same = current != now.end() && current->Entity == c.Entity && current->Collider->Shape == c.Shape;
    const Fixed moved = same ? OverlapTests::AxesSum(current->Transform->Position - c.Position) : Fixed::Zero();
    if (!same || moved > FarMove) {
      aside_.push_back(i);
      setAside_[i] = 1;
    } else {
      drift_ = FixedMath::Max(drift_, moved);
    }
  }
}

}  // namespace Sim
