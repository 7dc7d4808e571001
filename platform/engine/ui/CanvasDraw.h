#pragma once

struct SDL_Renderer;

namespace Engine {

class Canvas;

// Draws one canvas's visible graphics in tree order, clipped by its masks.
void DrawCanvas(Canvas& canvas, SDL_Renderer* renderer);

}  // namespace Engine
