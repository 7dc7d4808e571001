#include "platform/engine/world/BuildingRenderer.h"

#include <cmath>

#include "platform/engine/Camera.h"

namespace Engine {

// The camera looks towards +z, so the edge facing it is the one at lower z.
Vector3 BuildingRenderer::Anchor() const {
  const Transform& t = GetTransform();
  return t.Position() - Vector3{0, 0, footprint.y * std::abs(t.LossyScale().z) / 2};
}

}  // namespace Engine
