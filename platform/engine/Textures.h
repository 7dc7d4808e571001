#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;

namespace Engine {

// Textures made from surfaces, one per surface, owned here so they can all go
// before their renderer does.
SDL_Texture* TextureFor(SDL_Renderer* renderer, SDL_Surface* surface);
// Part of a surface at an exact size, mirrored and tinted as asked, scaled
// smoothly, made once and kept while it is drawn: on the software renderer a
// copy at its own size with no tint is several times cheaper than a scaled or
// tinted one. `tint` is RGBA, 8 bits each. Clear margins are cut away:
// `covered` answers the part of the width x height picture the texture holds.
// A tinted look is null the first time it is asked for and made once it is
// asked for again within a frame; an untinted one is made at once.
SDL_Texture* SizedTextureFor(SDL_Renderer* renderer, SDL_Surface* surface, const SDL_Rect& source, bool mirrored,
                             int width, int height, unsigned tint, SDL_Rect& covered);
// Lets go of the sized textures not drawn lately; once a frame.
void AgeSizedTextures();
void ForgetSurface(SDL_Surface* surface);
void ReleaseTextures();

}  // namespace Engine
