#pragma once

struct SDL_Renderer;

namespace Engine {

// Draws one frame: every enabled camera's world (by camera depth), then every
// canvas (by sorting order) over it.
void DrawFrame(SDL_Renderer* renderer);

}  // namespace Engine
