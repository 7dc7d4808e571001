#pragma once

#include <string>
#include <vector>

#include "platform/engine/world/SpriteRenderer.h"

namespace Engine {

// The layout of a unit's clip sheet: one row of equal cells per clip, in clip-index order.
struct ClipSheet {
  struct Clip {
    std::string name;
    int frames = 1;
    float fps = 10;
    bool loop = true;
    int hit = -1;  // the striking frame; -1 (or no "hit") when the clip strikes nothing
    float Duration() const { return static_cast<float>(frames) / fps; }
  };

  int cellWidth = 0, cellHeight = 0;
  float footX = 0, footY = 0;  // where the unit stands, pixels from a cell's top-left
  float pixelsPerUnit = 1;
  std::vector<Clip> clips;

  // Reads the manifest's "sheet" field (JSON text); `where` names it in errors, which are
  // std::runtime_error saying what is wrong.
  static ClipSheet Parse(const std::string& json, const std::string& where);
  // The sheet of a sprite address (its manifest entry's "sheet"); throws when there is none.
  static ClipSheet ForSprite(const std::string& spriteAddress);

  int ClipCount() const { return static_cast<int>(clips.size()); }
  SpriteRenderer::PixelRect Cell(int clip, int frame) const;
  // World size of a cell and the pivot that puts the foot on the object's position.
  Vector2 WorldSize() const;
  Vector2 FootPivot() const;
};

}  // namespace Engine
