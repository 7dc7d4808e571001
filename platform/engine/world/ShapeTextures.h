#pragma once

#include "platform/engine/Math.h"

struct SDL_Surface;

namespace Engine {

// Pictures of round ground marks, drawn once on first use and kept, with
// smooth edges. The white ones take their colour from the texture's colour.
namespace ShapeTextures {
SDL_Surface* Disc();
// A ring whose hole is this share of its radius (kept to steps of 1/64).
SDL_Surface* Ring(float innerShare);
// A disc shading from `centre` to `edge` in colour and alpha.
SDL_Surface* Gradient(Color centre, Color edge);
}  // namespace ShapeTextures

}  // namespace Engine
