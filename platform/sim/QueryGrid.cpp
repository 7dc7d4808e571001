#include "platform/sim/QueryGrid.h"

#include <algorithm>

#include "platform/sim/OverlapTests.h"
#include "platform/sim/Transform3D.h"

namespace Sim {
namespace {

// Colliders with bounds up to this are filed by their position; the few larger ones go aside.
constexpr Fixed SmallBound = Fixed::FromInt(2);

}  // namespace

int32_t QueryGrid::CoarseCell(Fixed v, Fixed min, int32_t count) const {
  const int64_t cell = ((v - min) / cellSize_).FloorToInt();
  return static_cast<int32_t>(std::clamp<int64_t>(cell, 0, count - 1));
}

int32_t QueryGrid::FineCell(Fixed v, Fixed min, int32_t count) const {
  const int64_t offset = (v - min).Raw;
  const int64_t cell = fineSize_ <= 0 || offset < 0 ? 0 : offset / fineSize_;
  return static_cast<int32_t>(std::min<int64_t>(cell, count - 1));
}

CellSpan QueryGrid::CoarseCells(FixedVector3 centre, Fixed radius) const {
  return {CoarseCell(centre.X - radius, min_.X, columns_), CoarseCell(centre.X + radius, min_.X, columns_),
          CoarseCell(centre.Z - radius, min_.Y, rows_), CoarseCell(centre.Z + radius, min_.Y, rows_)};
}

bool QueryGrid::RowSpan(RowWalk& walk, int32_t z, int32_t& x0, int32_t& x1) const {
  const int64_t reach = walk.Reach.Raw;
  if (walk.Half < 0) walk.Half = reach;
  // Inner rows of a split grid: only the part of the row within the circle (the edge rows also
  // hold what lies beyond the field, so they are taken whole). The half width shrinks in
  // steps while it still covers the circle; squares of raw values fit 64 bits up to this reach.
  constexpr int64_t Step = Fixed::RawOne / 8, LargestReach = int64_t{1} << 30;
  if (fineSize_ > 0 && z > 0 && z < fineRows_ - 1 && reach > 0 && reach < LargestReach) {
    const int64_t low = (min_.Y + Fixed::FromRaw(fineSize_ * z)).Raw, high = low + fineSize_;
    const int64_t dz = std::max<int64_t>(0, std::max(low - walk.Centre.Z.Raw, walk.Centre.Z.Raw - high));
    if (dz > reach) return false;
    const int64_t left = reach * reach - dz * dz;
    while (walk.Half > Step && (walk.Half - Step) * (walk.Half - Step) >= left) walk.Half -= Step;
  }
  const Fixed half = Fixed::FromRaw(walk.Half);
  x0 = FineCell(walk.Centre.X - half, min_.X, fineColumns_);
  x1 = FineCell(walk.Centre.X + half, min_.X, fineColumns_);
  return true;
}

void QueryGrid::Build(const PhysicsSettings& s, std::span<const ColliderEntry> colliders) {
  columns_ = std::max(1, s.GridColumns);
  rows_ = std::max(1, s.GridRows);
  min_ = s.GridMin;
  cellSize_ = Fixed::FromInt(s.GridCellSize);
  // Metre cells when the settings' cells are whole metres; one cell otherwise.
  const int32_t split = std::max(0, s.GridCellSize);
  fineSize_ = split > 0 ? Fixed::RawOne : 0;
  fineColumns_ = split > 0 ? columns_ * split : 1;
  fineRows_ = split > 0 ? rows_ * split : 1;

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
}

}  // namespace Sim
