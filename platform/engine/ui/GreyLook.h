#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Sprite;

// The desaturated copy of a picture that disabled controls and greyed images
// draw: made once per sprite, kept while the sprite lives.
SDL_Texture* GreyTextureFor(SDL_Renderer* renderer, const std::shared_ptr<Sprite>& sprite);

}  // namespace Engine
