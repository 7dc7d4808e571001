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
};

// One run of text in one colour, after the colour tags are read.
struct TextSpan {
  std::string text;
  Color color;
};

// Reads the one colour tag the game uses; unknown tags stay as text.
std::vector<TextSpan> ParseRichText(const std::string& text, Color base, bool richText);

// Renders UTF-8 text (Latin and CJK: each character in the first font that
// has it) to a surface owned by the shared text cache; nullptr for empty text.
SDL_Surface* RenderText(const std::string& text, const TextStyle& style);
// The rendered size in pixels without drawing.
Vector2 MeasureText(const std::string& text, const TextStyle& style);

// Closes fonts and empties the cache (the end of the run).
void ReleaseText();

}  // namespace Engine
