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
#include <array>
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

  // Calls fn(snapshot) once for each collider on a layer of the mask that may touch a sphere
  // (each one that does, and some more), until fn answers false.
  template <class Fn>
  void ForEachNear(FixedVector3 centre, Fixed radius, int32_t layerMask, Fn fn) const {
    for (uint32_t i : large_)
      if (!fn(colliders_[i])) return;
    for (const Sheet& sheet : sheets_) {
      if (!OnLayers(sheet.Layer, layerMask)) continue;
      const Block b = BlockAbout(centre, radius + sheet.Bound);
      for (int32_t z = b.Z0; z <= b.Z1; ++z)
        for (uint32_t k = start_[CellIndex(sheet, b.X0, z)]; k < start_[CellIndex(sheet, b.X1, z) + 1]; ++k)
          if (!fn(colliders_[items_[k]])) return;
    }
  }

  // Compares the picture with the colliders now (ascending entity index, like the picture).
  void Recheck(std::span<const ColliderEntry> now);
  // How far (summed over the axes) a collider not set aside may stand from its place in the picture.
  Fixed Drift() const { return drift_; }
  // The largest bounding radius of a collider on a layer of the mask walked in the rings
  // (neither large nor set aside).
  Fixed RingBound(int32_t layerMask) const;

  // Calls fn(snapshot) once for each collider on a layer of the mask that may touch a sphere,
  // like ForEachNear: the large and the set-aside ones first, then the first rings of cells
  // about the centre ring after ring, then the cells beyond them. Before each ring and before
  // the cells beyond, stop(nearest) may end the walk: no collider left stands in the picture
  // nearer than `nearest` to the centre.
  template <class Fn, class Stop>
  void ForEachOutward(FixedVector3 centre, Fixed radius, int32_t layerMask, Fn fn, Stop stop) const {
    for (uint32_t i : large_) fn(colliders_[i]);
    for (uint32_t i : aside_) fn(colliders_[i]);
    const int32_t cx = FineCell(centre.X, min_.X, fineColumns_), cz = FineCell(centre.Z, min_.Y, fineRows_);
    struct Walked {
      const Sheet* sheet;
      Block b;
    };
    std::array<Walked, 32> walked;  // left uninitialised: filled below, up to count
    size_t count = 0;
    int32_t rings = 0;
    for (const Sheet& sheet : sheets_) {
      if (!OnLayers(sheet.Layer, layerMask)) continue;
      const Block b = BlockAbout(centre, radius + sheet.Bound);
      walked[count++] = {&sheet, b};
      rings = std::max({rings, cx - b.X0, b.X1 - cx, cz - b.Z0, b.Z1 - cz});
    }
    auto cells = [&](int32_t z, int32_t from, int32_t to) {
      for (size_t i = 0; i < count; ++i) {
        const auto& [sheet, b] = walked[i];
        if (z < b.Z0 || z > b.Z1 || std::max(from, b.X0) > std::min(to, b.X1)) continue;
        const uint32_t end = start_[CellIndex(*sheet, std::min(to, b.X1), z) + 1];
        for (uint32_t k = start_[CellIndex(*sheet, std::max(from, b.X0), z)]; k < end; ++k)
          if (!setAside_[items_[k]]) fn(colliders_[items_[k]]);
      }
    };
    // The first rings cell by cell; the rest, where searches seldom need to look, row by row.
    const int32_t inner = std::min(rings, RingsOneByOne);
    for (int32_t ring = 0; ring <= inner; ++ring) {
      if (ring > 0 && stop(RingDistance(centre, cx, cz, ring))) return;
      cells(cz - ring, cx - ring, cx + ring);
      if (ring == 0) continue;
      cells(cz + ring, cx - ring, cx + ring);
      for (int32_t z = cz - ring + 1; z < cz + ring; ++z) {
        cells(z, cx - ring, cx - ring);
        cells(z, cx + ring, cx + ring);
      }
    }
    if (inner == rings || stop(RingDistance(centre, cx, cz, inner + 1))) return;
    for (int32_t z = cz - rings; z <= cz + rings; ++z) {
      if (z < cz - inner || z > cz + inner) {
        cells(z, 0, fineColumns_ - 1);
      } else {
        cells(z, 0, cx - inner - 1);
        cells(z, cx + inner + 1, fineColumns_ - 1);
      }
    }
  }

 private:
  // The small colliders of one layer, filed by cell; its cells start at Base in start_.
  struct Sheet {
    int32_t Layer = 0;
    Fixed Bound;  // the largest bounding radius among them
    size_t Base = 0;
  };
  static constexpr int32_t RingsOneByOne = 2;
  // A block of fine cells, ends included.
  struct Block {
    int32_t X0, X1, Z0, Z1;
  };
  static bool OnLayers(int32_t layer, int32_t layerMask) {
    return ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
  }
  size_t CellIndex(const Sheet& sheet, int32_t x, int32_t z) const {
    return sheet.Base + static_cast<size_t>(z) * static_cast<size_t>(fineColumns_) + static_cast<size_t>(x);
  }
  // The cells a collider reaching within `reach` of the centre along each axis may be filed in.
  Block BlockAbout(FixedVector3 centre, Fixed reach) const {
    reach += Fixed::FromRaw(OverlapTests::BoundsMargin);
    return {FineCell(centre.X - reach, min_.X, fineColumns_), FineCell(centre.X + reach, min_.X, fineColumns_),
            FineCell(centre.Z - reach, min_.Y, fineRows_), FineCell(centre.Z + reach, min_.Y, fineRows_)};
  }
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
  // Small colliders by layer, then by the cell of their position (a counting sort), so that a
  // query reads only the layers it may hit; the large ones are tried by every query.
  std::vector<Sheet> sheets_;
  std::vector<uint32_t> start_, fill_, items_, large_;
  std::vector<int64_t> cellOf_;  // per collider: its index in start_, or -1 when not filed
  // Small colliders that Recheck set aside, and a flag per collider.
  std::vector<uint32_t> aside_;
  std::vector<uint8_t> setAside_;
  Fixed drift_;
};

}  // namespace Sim
