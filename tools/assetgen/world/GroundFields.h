#pragma once

#include <vector>

#include "world/GroundLayout.h"
#include "world/GroundStyles.h"

// Signed distances (world units, negative inside) to what shapes a ground:
// the blocked areas by what they become, the roads and the patches, sampled
// on a fine lattice so each pixel reads them cheaply.
namespace World {

struct BlockedArea {
  int ix0, iz0, ix1, iz1;  // cells, inclusive
  Obstacle kind;
};

class GroundFields {
 public:
  GroundFields(const GroundLayout& layout, const GroundStyle& style);
  enum Field { kSolid, kCliff, kLiquid, kRoad, kTrodden, kPaved, kCount };  // kSolid: boulders, trees
  double At(Field f, double x, double z) const;                             // bilinear
  // How far a point in a blocked area lies behind that area's front (lowest z) edge.
  double BehindFront(double x, double z) const;
  const std::vector<BlockedArea>& Areas() const { return areas_; }

 private:
  const GroundLayout& layout_;
  std::vector<BlockedArea> areas_;
  int w_, h_;
  std::vector<float> fields_[kCount];
};

}  // namespace World
