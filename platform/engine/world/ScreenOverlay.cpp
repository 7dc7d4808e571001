/*
 * Keeps the enabled overlays in one shared registry, which Active() hands out in the order they
 * were enabled.
 */
#include "platform/engine/world/ScreenOverlay.h"

#include "platform/engine/world/Registry.h"

namespace Engine {

void ScreenOverlay::OnEnable() { Registry<ScreenOverlay>::Add(this); }
void ScreenOverlay::OnDisable() { Registry<ScreenOverlay>::Remove(this); }
const std::vector<ScreenOverlay*>& ScreenOverlay::Active() { return Registry<ScreenOverlay>::All(); }

}  // namespace Engine
