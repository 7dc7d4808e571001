#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

struct SDL_Surface;

namespace Engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

struct TextStyle {
  int pixelSize = 24;
  Color color = Color::White();
  bool bold = false;
  bool richText = true;  // <color=#RRGGBB>...</color>
  TextAnchor alignment = TextAnchor::MiddleCenter;
  int wrapWidth = 0;  // pixels; 0 keeps lines as written
  bool grey = false;  // every colour desaturated (a disabled look)
  // An outline around the glyphs and a drop shadow behind them (pixels; the
  // shadow's offset is y down). They widen the surface by EffectMargin.
  int outlineWidth = 0;
  Color outlineColor = Color::Black();
  int shadowX = 0, shadowY = 0;
  Color shadowColor = Color(0, 0, 0, 0.6f);
  bool HasShadow() const { return (shadowX != 0 || shadowY != 0) && shadowColor.a > 0; }
};

// Where the glyphs start inside a surface drawn with effects: (left, top) pixels.
Vector2 EffectMargin(const TextStyle& style);
// The desaturated colour (alpha kept), as disabled items show.
Color Greyed(Color c);

// One run of text in one colour, after the colour tags are read.
struct TextSpan {
  std::string text;
  Color color;
};

// Reads the one colour tag the game uses; unknown tags stay as text.
std::vector<TextSpan> ParseRichText(const std::string& text, Color base, bool richText);

// Renders UTF-8 text (Latin and CJK: each character in the first font that
// has it) to a surface owned by the shared text cache; nullptr for empty text.
// The same text in the same style is rendered once, then served from the cache.
SDL_Surface* RenderText(const std::string& text, const TextStyle& style);
// The rendered size in pixels without drawing.
Vector2 MeasureText(const std::string& text, const TextStyle& style);

// Closes fonts and empties the cache (the end of the run).
void ReleaseText();

}  // namespace Engine
