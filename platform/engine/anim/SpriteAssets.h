#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Sprite.h"

namespace Engine {

// The sprite at an address, loaded now; null (with a warning naming the address and the
// reason) when the address is unknown or its picture cannot be read.
std::shared_ptr<Sprite> LoadSpriteNow(const std::string& address);

// The pivot (0..1, from the bottom-left) that stands a picture of `width` x `height` pixels
// on the pixel `foot` (counted from its top-left).
inline Vector2 FootPivot(Vector2 foot, float width, float height) { return {foot.x / width, 1 - foot.y / height}; }

// A picture made in code, `size` pixels square: `shade(u, v)` gives each pixel's colour,
// with u and v running -1..1 from the centre.
std::shared_ptr<Sprite> PaintSprite(int size, const std::function<Color(float u, float v)>& shade);

// A round white dot with a soft edge: the stand-in for missing particle and shadow pictures.
std::shared_ptr<Sprite> SoftDotSprite();

}  // namespace Engine
