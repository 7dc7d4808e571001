#include "platform/engine/world/BuildingRenderer.h"

#include <cmath>

#include "platform/engine/Camera.h"

namespace Engine {

void BuildingRenderer::FitArt(Vector2 foot, float pixelsPerUnit) {
  if (!sprite || pixelsPerUnit <= 0) return;
  const float w = static_cast<float>(sprite->Width()), h = static_cast<float>(sprite->Height());
  size = {w / pixelsPerUnit, h / pixelsPerUnit};
  pivot = {foot.x / w, 1 - foot.y / h};
}

// The camera looks towards +z, so the edge facing it is the one at lower z.
float BuildingRenderer::SortDepth(const Camera& camera) const {
  const Transform& t = GetTransform();
  const Vector3 front = t.Position() - Vector3{0, 0, footprint.y * std::abs(t.LossyScale().z) / 2};
  return camera.WorldToView(front).z;
}

}  // namespace Engine
