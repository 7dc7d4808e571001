#pragma once

#include <memory>

#include "platform/engine/Sprite.h"

// The game's logo, drawn by code: a gold shield with a battlement on a dark disc.
std::shared_ptr<Engine::Sprite> MakeLogoSprite();
