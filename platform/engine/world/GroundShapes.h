#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/world/GroundFill.h"
#include "platform/engine/world/WorldRenderer.h"

namespace Engine {

// A mark lying on the ground at the object's position and height, in
// perspective: team rings, shadows, detection ranges, build-site marks, skill
// aim areas, rally lines. Drawn after the ground, before anything standing.
// Sizes are world units, scaled by the object's x scale. Round marks are
// smooth pictures, one copy when small (a unit's ring or shadow), strips in
// true perspective when larger; large rings, rectangles and lines are filled
// row by row, at the cost of the pixels they cover.
class GroundShape : public WorldRenderer {
 public:
  Color color = Color::White();
  BlendMode blend = BlendMode::Alpha;
  GroundShape() { sortingOrder = SortingOrder::GroundMarks; }

 protected:
  float Scale() const;
  Vector2 Centre() const;
  GroundFill fill_;
};

class GroundDisc : public GroundShape {
 public:
  float radius = 1;
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;
};

// `color` at the centre shading to `edgeColor` at the rim.
class GroundGradientDisc : public GroundShape {
 public:
  float radius = 1;
  Color edgeColor = Color::Clear();
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;
};

class GroundRing : public GroundShape {
 public:
  float radius = 1;     // to the outer edge
  float width = 0.15f;  // inwards from it
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;
};

// Centred on the object and turned with it about y.
class GroundRectangle : public GroundShape {
 public:
  Vector2 size{1, 1};  // along the object's x and z
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;
};

// A wide line through points in the object's x-z plane, with round joints and ends.
class GroundLine : public GroundShape {
 public:
  std::vector<Vector2> points;  // local x and z
  float width = 0.3f;
  void Draw(const Camera& camera, SDL_Renderer* renderer) override;
};

}  // namespace Engine
