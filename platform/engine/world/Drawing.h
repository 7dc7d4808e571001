#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/world/WorldRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// Sets the colour, alpha and blend of a texture's next copies.
void ApplyLook(SDL_Texture* texture, Color color, BlendMode blend);
// Sets the colour and blend of the next fills.
void ApplyFill(SDL_Renderer* renderer, Color color, BlendMode blend);
// Screen y (up from the bottom) as an SDL row (down from the top).
float RowOfScreenY(float screenY);

}  // namespace Engine
