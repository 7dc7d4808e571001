#pragma once

#include <vector>

#include "platform/engine/SceneObject.h"

struct SDL_Renderer;

namespace Engine {

class Camera;

// Drawing layers of the world: whatever lies on the ground goes down before
// anything that stands on it, whatever the depths.
namespace SortingOrder {
inline constexpr int Ground = -200;       // the map's ground picture
inline constexpr int GroundMarks = -100;  // shadows, rings, ranges and lines lying on the ground
inline constexpr int Standing = 0;        // units, buildings, projectiles, effects
}  // namespace SortingOrder

// How a picture mixes with what is under it: fire, lightning and magic add
// light; an opaque picture (the ground) covers it, the cheapest copy there is.
enum class BlendMode { Alpha, Additive, Opaque };

// Something drawn in the world by every camera, far things first.
class WorldRenderer : public Component {
 public:
  int sortingOrder = SortingOrder::Standing;  // drawn after lower orders, whatever the depth
  virtual void Draw(const Camera& camera, SDL_Renderer* renderer) = 0;
  // Distance along the view that places this among its sorting order.
  virtual float SortDepth(const Camera& camera) const;
  static const std::vector<WorldRenderer*>& Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
