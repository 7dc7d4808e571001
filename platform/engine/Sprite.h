#pragma once

#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Math.h"

struct SDL_Surface;

namespace Engine {

// A picture. Borders (in pixels: left, bottom, right, top) mark the edges a
// sliced image keeps unstretched.
class Sprite : public Asset {
 public:
  explicit Sprite(SDL_Surface* surface);  // takes ownership
  ~Sprite() override;
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  static std::shared_ptr<Sprite> FromFile(const std::string& path);
  int Width() const;
  int Height() const;
  SDL_Surface* Surface() const { return surface_; }
  float border[4] = {0, 0, 0, 0};

 private:
  SDL_Surface* surface_;
};

}  // namespace Engine
