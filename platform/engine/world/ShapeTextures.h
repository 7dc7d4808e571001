#pragma once

#include "platform/engine/Math.h"

struct SDL_Surface;

namespace Engine {

// Pictures of round ground marks, drawn once on first use and kept, with
// smooth edges, in square sizes of 16 to 256 pixels. The white ones take
// their colour from the copy's tint.
namespace ShapeTextures {
// The picture size for a mark this many pixels wide on screen.
int SizeFor(float pixelsAcross);
SDL_Surface* Disc(int size);
// A ring whose hole is this share of its radius (kept to steps of 1/64).
SDL_Surface* Ring(float innerShare, int size);
// A disc shading from `centre` to `edge` in colour and alpha.
SDL_Surface* Gradient(Color centre, Color edge, int size);
}  // namespace ShapeTextures

}  // namespace Engine
