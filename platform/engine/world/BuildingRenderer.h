#pragma once

#include "platform/engine/world/SpriteRenderer.h"

namespace Engine {

// A wall piece, gate, base or construction: a picture pre-drawn in
// three-quarter view, its pivot (the art's "foot") on the footprint's centre.
//
// Why pictures and not flat-shaded meshes: the camera never yaws and pitches
// in a narrow range, so one drawn view per building holds at every zoom, looks
// as finished as the art can make it, and costs one copy; a mesh would go
// through the software renderer's triangle filler, several times slower per
// pixel, and look plainer.
//
// It sorts with the units by the depth of its footprint's front edge, not its
// centre: a soldier in front of the wall is nearer than that edge and draws
// over it; one past the edge, on or behind the wall, draws under it.
class BuildingRenderer : public SpriteRenderer {
 public:
  Vector2 footprint{2, 2};  // world x and z, centred on the object

  // Size and pivot from the art: its foot pixel (from the top-left) and pixels per world unit.
  void FitArt(Vector2 foot, float pixelsPerUnit);
  float SortDepth(const Camera& camera) const override;
};

}  // namespace Engine
