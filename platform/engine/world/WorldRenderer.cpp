/*
 * Lists the enabled renderers through the shared registry and gives them a default sort depth, the
 * view-space z of the object's position.
 */
#include "platform/engine/world/WorldRenderer.h"

#include "platform/engine/Camera.h"
#include "platform/engine/world/Registry.h"

namespace Engine {

float WorldRenderer::SortDepth(const Camera& camera) const { return camera.WorldToView(GetTransform().Position()).z; }

void WorldRenderer::OnEnable() { Registry<WorldRenderer>::Add(this); }
void WorldRenderer::OnDisable() { Registry<WorldRenderer>::Remove(this); }
const std::vector<WorldRenderer*>& WorldRenderer::Active() { return Registry<WorldRenderer>::All(); }

}  // namespace Engine
