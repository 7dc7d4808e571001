#pragma once
// What the scheduled queries of a tick see of the colliders (taken at the physics step), and a
// grid of two-metre cells over them that finds the colliders near a sphere.
//
// The settings' grid (PhysicsSettings) decides which colliders a scheduled query may hit at
// all: one whose bounds share none of the query's cells of that grid is never a hit. The fine
// cells only find candidates faster; CoarseCells keeps that rule.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/sim/OverlapTests.h"
#include "platform/sim/Physics3D.h"

namespace Sim {

// A range of cells, ends included.
struct CellSpan {
  int32_t X0 = 0, X1 = 0, Z0 = 0, Z1 = 0;
  bool Overlaps(const CellSpan& o) const { return X0 <= o.X1 && o.X0 <= X1 && Z0 <= o.Z1 && o.Z0 <= Z1; }
};

struct ColliderSnapshot {
  EntityHandle Entity;
  FixedVector3 Position;
  Shape3D Shape;
  int32_t Layer = 0;
  int32_t BodyKind = 0;  // QueryOptions::HitStatic, HitKinematic or HitDynamic
  bool IsTrigger = false;
  CellSpan Coarse;  // its bounds in the settings' grid
};

class QueryGrid {
 public:
  // Takes the colliders as they are now and files them in the cells.
  void Build(const PhysicsSettings& s, std::span<const ColliderEntry> colliders);
  // The cells of the settings' grid a sphere's bounds lie in.
  CellSpan CoarseCells(FixedVector3 centre, Fixed radius) const;

  // Calls fn(snapshot) once for each collider that may touch a sphere (each one that does,
  // and some more), until fn answers false.
  template <class Fn>
  void ForEachNear(FixedVector3 centre, Fixed radius, Fn fn) const {
    for (uint32_t i : large_)
      if (!fn(colliders_[i])) return;
    // A small collider that touches the sphere stands within this of its centre, along each axis.
    const Fixed reach = radius + smallBound_ + Fixed::FromRaw(OverlapTests::BoundsMargin);
    const int32_t x0 = FineCell(centre.X - reach, min_.X, fineColumns_),
                  x1 = FineCell(centre.X + reach, min_.X, fineColumns_);
    const int32_t z0 = FineCell(centre.Z - reach, min_.Y, fineRows_),
                  z1 = FineCell(centre.Z + reach, min_.Y, fineRows_);
    for (int32_t z = z0; z <= z1; ++z) {
      const auto row = static_cast<size_t>(z) * static_cast<size_t>(fineColumns_);
      for (uint32_t k = start_[row + static_cast<size_t>(x0)]; k < start_[row + static_cast<size_t>(x1) + 1]; ++k)
        if (!fn(colliders_[items_[k]])) return;
    }
  }

 private:
  int32_t CoarseCell(Fixed v, Fixed min, int32_t count) const;
  int32_t FineCell(Fixed v, Fixed min, int32_t count) const;

  int32_t columns_ = 1, rows_ = 1;
  FixedVector2 min_;
  Fixed cellSize_;
  int32_t fineColumns_ = 1, fineRows_ = 1;
  int64_t fineSize_ = 0;  // raw; 0: one cell for the whole field
  std::vector<ColliderSnapshot> colliders_;
  // Small colliders by the cell of their position, cell after cell (a counting sort); the
  // large ones are tried by every query.
  Fixed smallBound_;
  std::vector<uint32_t> start_, fill_, items_, large_;
};

}  // namespace Sim
