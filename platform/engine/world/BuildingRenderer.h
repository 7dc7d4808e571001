#pragma once

#include "platform/engine/world/SpriteRenderer.h"

namespace Engine {

// A wall piece, gate, base or construction: a picture pre-drawn in
// three-quarter view, standing on the front edge of its footprint.
//
// Why pictures and not flat-shaded meshes: the camera never yaws and pitches
// in a narrow range, so one drawn view per building holds at every zoom, looks
// as finished as the art can make it, and costs one scaled copy; a mesh would
// go through the software renderer's triangle filler, several times slower
// per pixel, and look plainer.
//
// It sorts with the units by the depth of its footprint's front edge, not its
// centre: a soldier in front of the wall is nearer than that edge and draws
// over it; one behind the edge, on or past the wall, draws under it.
class BuildingRenderer : public SpriteRenderer {
 public:
  Vector2 footprint{2, 2};  // world x and z, centred on the object
                            // pivot is the picture's point on the front edge's middle, e.g. the "foot"
                            // line of the building's art: {0.5, 1 - foot / height}.

 protected:
  Vector3 Anchor() const override;
};

}  // namespace Engine
