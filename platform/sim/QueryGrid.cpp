#include "platform/sim/QueryGrid.h"

#include <algorithm>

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
  smallBound_ = Fixed::Zero();
  start_.assign(static_cast<size_t>(fineColumns_) * static_cast<size_t>(fineRows_) + 1, 0);
  auto cellOf = [&](FixedVector3 p) {
    return static_cast<size_t>(FineCell(p.Z, min_.Y, fineRows_)) * static_cast<size_t>(fineColumns_) +
           static_cast<size_t>(FineCell(p.X, min_.X, fineColumns_));
  };
  for (const ColliderEntry& c : colliders) {
    const Fixed bound = c.Collider->Shape.BoundingRadius();
    const FixedVector3 position = c.Transform->Position;
    colliders_.push_back({c.Entity, position, c.Collider->Shape, c.Collider->Layer, OverlapTests::BodyKind(c.Body),
                          static_cast<bool>(c.Collider->IsTrigger), CoarseCells(position, bound)});
    if (bound > SmallBound || bound.Raw < 0) {
      large_.push_back(static_cast<uint32_t>(colliders_.size() - 1));
      continue;
    }
    smallBound_ = FixedMath::Max(smallBound_, bound);
    ++start_[cellOf(position) + 1];
  }
  for (size_t cell = 1; cell < start_.size(); ++cell) start_[cell] += start_[cell - 1];
  items_.resize(start_.back());
  fill_.assign(start_.begin(), start_.end() - 1);
  for (uint32_t i = 0, next = 0; i < colliders_.size(); ++i) {
    if (next < large_.size() && large_[next] == i) {
      ++next;
      continue;
    }
    items_[fill_[cellOf(colliders_[i].Position)]++] = i;
  }
  aside_.clear();
  setAside_.assign(colliders_.size(), 0);
  drift_ = Fixed::Zero();
}

void QueryGrid::Recheck(std::span<const ColliderEntry> now) {
  aside_.clear();
  setAside_.assign(colliders_.size(), 0);
  drift_ = Fixed::Zero();
  auto current = now.begin();
  for (uint32_t i = 0, next = 0; i < colliders_.size(); ++i) {
    const ColliderSnapshot& c = colliders_[i];
    while (current != now.end() && current->Entity.Index < c.Entity.Index) ++current;
    if (next < large_.size() && large_[next] == i) {
      ++next;  // walked first anyway
      continue;
    }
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
