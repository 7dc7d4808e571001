#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/world/WorldRenderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace Engine {

// Sets the colour, alpha and blend of a texture's next copies.
void ApplyLook(SDL_Texture* texture, Color color, BlendMode blend);
// Sets the colour and blend of the next fills.
void ApplyFill(SDL_Renderer* renderer, Color color, BlendMode blend);
// Screen y (up from the bottom) as an SDL row (down from the top).
float RowOfScreenY(float screenY);

// Copies part of a picture onto a screen rectangle, mirrored or not, tinted.
// On the software renderer a small copy that recurs from frame to frame (a
// unit's frame, a ring) is drawn from a copy made at its size and tint, the
// renderer's cheapest path (scaled or tinted blends cost several times more);
// elsewhere the texture is scaled and tinted as it is drawn.
void CopyPicture(SDL_Renderer* renderer, SDL_Surface* picture, const SDL_Rect& source, bool mirrored,
                 const SDL_Rect& dest, Color color, BlendMode blend, bool recurs);

}  // namespace Engine
