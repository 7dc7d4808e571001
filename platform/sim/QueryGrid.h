#pragma once
// What the scheduled queries of a tick see of the colliders (taken at the physics step), and a
// grid of two-metre cells over them that finds the colliders near a sphere.
//
// The settings' grid (PhysicsSettings) decides which colliders a scheduled query may hit at
// all: one whose bounds share none of the query's cells of that grid is never a hit. The fine
// cells only find candidates faster; CoarseCells keeps that rule.
//
// Searches that rank candidates by where they stand now walk the cells outward from a point
// (ForEachOutward) and end early. Recheck measures how far the colliders have come from the
// picture since: the ones gone, changed in shape or moved far are set aside and walked first.
#include <algorithm>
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

  // Compares the picture with the colliders now (ascending entity index, like the picture).
  void Recheck(std::span<const ColliderEntry> now);
  // How far (summed over the axes) a collider not set aside may stand from its place in the picture.
  Fixed Drift() const { return drift_; }
  // The largest bounding radius of a collider walked in the rings (neither large nor set aside).
  Fixed RingBound() const { return smallBound_; }

  // Calls fn(snapshot) once for each collider that may touch a sphere, like ForEachNear: the
  // large and the set-aside ones first, then cell ring after ring outward from the centre.
  // Before each ring, stop(nearest) may end the walk: no collider left stands in the picture
  // nearer than `nearest` to the centre.
  template <class Fn, class Stop>
  void ForEachOutward(FixedVector3 centre, Fixed radius, Fn fn, Stop stop) const {
    for (uint32_t i : large_) fn(colliders_[i]);
    for (uint32_t i : aside_) fn(colliders_[i]);
    const Fixed reach = radius + smallBound_ + Fixed::FromRaw(OverlapTests::BoundsMargin);
    const int32_t x0 = FineCell(centre.X - reach, min_.X, fineColumns_),
                  x1 = FineCell(centre.X + reach, min_.X, fineColumns_);
    const int32_t z0 = FineCell(centre.Z - reach, min_.Y, fineRows_),
                  z1 = FineCell(centre.Z + reach, min_.Y, fineRows_);
    const int32_t cx = FineCell(centre.X, min_.X, fineColumns_), cz = FineCell(centre.Z, min_.Y, fineRows_);
    auto cells = [&](int32_t z, int32_t from, int32_t to) {
      if (z < z0 || z > z1) return;
      from = std::max(from, x0);
      to = std::min(to, x1);
      if (from > to) return;
      const auto row = static_cast<size_t>(z) * static_cast<size_t>(fineColumns_);
      for (uint32_t k = start_[row + static_cast<size_t>(from)]; k < start_[row + static_cast<size_t>(to) + 1]; ++k)
        if (!setAside_[items_[k]]) fn(colliders_[items_[k]]);
    };
    const int32_t rings = std::max({cx - x0, x1 - cx, cz - z0, z1 - cz});
    for (int32_t ring = 0; ring <= rings; ++ring) {
      if (ring > 0 && stop(RingDistance(centre, cx, cz, ring))) return;
      cells(cz - ring, cx - ring, cx + ring);
      if (ring == 0) continue;
      cells(cz + ring, cx - ring, cx + ring);
      for (int32_t z = cz - ring + 1; z < cz + ring; ++z) {
        cells(z, cx - ring, cx - ring);
        cells(z, cx + ring, cx + ring);
      }
    }
  }

 private:
  int32_t CoarseCell(Fixed v, Fixed min, int32_t count) const;
  int32_t FineCell(Fixed v, Fixed min, int32_t count) const;
  // How near to `centre` a collider filed in the ring of cells about (cx, cz) may stand.
  Fixed RingDistance(FixedVector3 centre, int32_t cx, int32_t cz, int32_t ring) const;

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
  // Small colliders that Recheck set aside, and a flag per collider.
  std::vector<uint32_t> aside_;
  std::vector<uint8_t> setAside_;
  Fixed drift_;
};

}  // namespace Sim
