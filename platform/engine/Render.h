#pragma once

struct SDL_Renderer;

namespace Engine {

// Draws one frame: every enabled camera's world (by camera depth), the
// screen overlays anchored in the world (health bars), then every canvas (by
// sorting order) over them.
void DrawFrame(SDL_Renderer* renderer);

}  // namespace Engine
