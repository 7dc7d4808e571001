#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine {

// Textures made from surfaces, one per surface, owned here so they can all go
// before their renderer does.
SDL_Texture* TextureFor(SDL_Renderer* renderer, SDL_Surface* surface);
// The surface mirrored left to right, made once: the software renderer's own
// flip copies and rotates a temporary surface on every draw.
SDL_Texture* MirroredTextureFor(SDL_Renderer* renderer, SDL_Surface* surface);
void ForgetSurface(SDL_Surface* surface);
void ReleaseTextures();

}  // namespace Engine
