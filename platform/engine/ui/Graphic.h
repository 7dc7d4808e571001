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
// (y up), the opacity of its canvas groups, the canvas scale, its turn about
// the pivot, whether a disabled control above it greys it and the scale it
// takes from its own and its parents' transforms.
struct DrawContext {
  SDL_Renderer* renderer = nullptr;
  Rect pixelRect;
  float alpha = 1;
  float canvasScale = 1;
  float rotation = 0;  // degrees, counter-clockwise
  Vector2 pivot;       // pixels, y up
  bool grey = false;
  Vector2 scale{1, 1};
};

// Base of drawable interface elements. raycastTarget makes it catch touches;
// grey draws it desaturated (as a disabled control's graphics are).
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  bool grey = false;
  virtual void Draw(const DrawContext& context) = 0;

 protected:
  bool IsGrey(const DrawContext& context) const { return grey || context.grey; }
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

// A line or block of UTF-8 text (Chinese and English alike), optionally
// outlined and shadowed (widths and offsets in canvas units; the shadow's
// offset is y up, so (2, -2) falls to the lower right). It grows and shrinks
// with the vertical scale of its transforms, as its rectangle does. The
// rendered text is cached by content and style: unchanged text is not
// rendered again.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 32;  // in canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  bool richText = true;
  bool wrap = false;
  float outlineWidth = 0;  // none when 0
  Color outlineColor = Color(0.08f, 0.06f, 0.05f, 1);
  Vector2 shadowOffset;  // none when zero
  Color shadowColor = Color(0, 0, 0, 0.6f);

  Text() { raycastTarget = false; }
  Text& SetOutline(Color colour, float width);
  Text& SetShadow(Color colour, Vector2 offset);
  void Draw(const DrawContext& context) override;
  // The text's size in canvas units as it would be drawn at this scale.
  Vector2 PreferredSize(float canvasScale = 1) const;
};

}  // namespace Engine
