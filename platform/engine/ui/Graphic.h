#pragma once

#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TextRender.h"

struct SDL_Renderer;

namespace Engine {

// What a drawable element is handed: the renderer, its rectangle in pixels
// (y up), the opacity of its canvas groups and the canvas scale.
struct DrawContext {
  SDL_Renderer* renderer = nullptr;
  Rect pixelRect;
  float alpha = 1;
  float canvasScale = 1;
};

// Base of drawable interface elements. raycastTarget makes it catch touches.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  virtual void Draw(const DrawContext& context) = 0;
};

// A picture (or a plain colour without one), stretched, sliced or filled.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin =
      0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;
  float fillAmount = 1;
  bool preserveAspect = false;

  void Draw(const DrawContext& context) override;
};

// A line or block of UTF-8 text (Chinese and English alike).
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 32;  // in canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool richText = true;
  bool wrap = false;

  Text() { raycastTarget = false; }
  void Draw(const DrawContext& context) override;
  // The text's size in canvas units as it would be drawn at this scale.
  Vector2 PreferredSize(float canvasScale = 1) const;
};

}  // namespace Engine
