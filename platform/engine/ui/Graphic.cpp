/*
 * Turns pictures, plain colours and text into SDL draw calls for a pixel rectangle handed in
 * through the draw context. Layout works in y-up pixels, and small helpers flip to the renderer's
 * y-down space and turn the result about the element's pivot. A picture picks its tint and texture
 * first, then trims or slices its rectangle, then ends in a plain copy, nine patches, a triangle
 * fan or a colour fill. Text is rendered to a surface at its final pixel size and copied so that
 * its glyphs, not its effects, line up with the rectangle.
 */
#include "platform/engine/ui/Graphic.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/engine/Screen.h"
#include "platform/engine/Textures.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/GreyLook.h"

namespace Engine {
namespace {

// y-up pixels to the renderer's y-down rectangle.
SDL_FRect ToSdl(Rect r) { return {r.x, static_cast<float>(Screen::Height()) - r.y - r.height, r.width, r.height}; }

SDL_Color Tint(Color c, float alpha) {
  Color t = c;
  t.a *= alpha;
  return {t.R8(), t.G8(), t.B8(), t.A8()};
}

// y-up pixels turned about the element's pivot, then to the renderer's y-down.
SDL_FPoint ToSdlPoint(const DrawContext& ctx, Vector2 p) {
  // The turn happens while y still points up. After the flip the same angle would turn the other
  // way.
  const Vector2 q = TurnCcw(p - ctx.pivot, ctx.rotation) + ctx.pivot;
  return {q.x, static_cast<float>(Screen::Height()) - q.y};
}

// A picture (or part of it) into dst, turned with the element.
void Copy(const DrawContext& ctx, SDL_Texture* tex, const SDL_Rect* src, Rect dst) {
  const SDL_FRect d = ToSdl(dst);
  if (d.w <= 0 || d.h <= 0) return;
  if (ctx.rotation == 0) {
    SDL_RenderCopyF(ctx.renderer, tex, src, &d);
    return;
  }
  // SDL wants the turning centre relative to the top-left corner of the destination, with y down,
  // and counts angles clockwise, hence the subtraction and the minus sign below.
  const SDL_FPoint centre{ctx.pivot.x - d.x, static_cast<float>(Screen::Height()) - ctx.pivot.y - d.y};
  SDL_RenderCopyExF(ctx.renderer, tex, src, &d, -ctx.rotation, &centre, SDL_FLIP_NONE);
}

// A plain colour over dst, turned with the element.
void Fill(const DrawContext& ctx, SDL_Color c, Rect dst) {
  if (ctx.rotation == 0) {
    SDL_SetRenderDrawColor(ctx.renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect d = ToSdl(dst);
    SDL_RenderFillRectF(ctx.renderer, &d);
    return;
  }
  // A filled rectangle cannot be turned by SDL, so the turned corners form two triangles that
  // share the diagonal from corner 0 to corner 2.
  SDL_Vertex v[4];
  const Vector2 corners[4] = {dst.Min(), {dst.xMax(), dst.y}, dst.Max(), {dst.x, dst.yMax()}};
  for (int i = 0; i < 4; ++i) v[i] = {ToSdlPoint(ctx, corners[i]), c, {0, 0}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(ctx.renderer, nullptr, v, 4, indices, 6);
}

// Largest centred rectangle of the given width-to-height ratio inside r. A 200x100 rectangle with
// aspect 1 becomes 100x100, moved 50 to the right. A ratio or height that is not positive leaves r
// as it is.
Rect FitAspect(Rect r, float aspect) {
  if (aspect <= 0 || r.height <= 0) return r;
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    return {r.x + (r.width - w) / 2, r.y, w, r.height};
  }
  const float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// Cuts the picture into a 3x3 grid: corners keep their proportions, edges stretch along one axis
// and the middle along both.
void DrawSliced(const DrawContext& ctx, SDL_Texture* tex, const Sprite& s, Rect dst) {
  const float scale = ctx.canvasScale;
  const int w = s.Width(), h = s.Height();
  // Source borders in pixels (left, bottom, right, top), destination borders scaled with the canvas.
  const int sl = static_cast<int>(s.border[0]), sb = static_cast<int>(s.border[1]);
  const int sr = static_cast<int>(s.border[2]), st = static_cast<int>(s.border[3]);
  // Borders shrink together when the destination is too small for them. With borders of 20 and 20,
  // scale 2 and a width of 60, k is 60 / 40 = 1.5, so they take 30 each and the middle column
  // vanishes. The max with 1 avoids dividing by zero for a picture without borders.
  const float k = std::min({scale, dst.width / std::max(1, sl + sr), dst.height / std::max(1, sb + st)});
  const float dl = sl * k, db = sb * k, dr = sr * k, dt = st * k;
  const int sx[4] = {0, sl, w - sr, w};
  const int sy[4] = {0, st, h - sb, h};  // source rows run top-down
  const float dx[4] = {dst.x, dst.x + dl, dst.xMax() - dr, dst.xMax()};
  const float dy[4] = {dst.yMax(), dst.yMax() - dt, dst.y + db, dst.y};  // matching rows, top-down
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      // A zero border, or borders that meet, leaves an empty source patch with nothing to copy.
      if (src.w <= 0 || src.h <= 0) continue;
      Copy(ctx, tex, &src, Rect(dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1]));
    }
  }
}

// Builds a triangle fan from the centre out to the rectangle's edge, sweeping `amount` of a full
// turn from the origin side. Colour and texture position travel with the vertices.
void DrawRadial(const DrawContext& ctx, SDL_Texture* tex, Rect dst, SDL_Color c, float amount, int origin,
                bool clockwise) {
  const Vector2 centre = dst.Center();
  const float hw = dst.width / 2, hh = dst.height / 2;
  // Angles run counter-clockwise from the right, so the bottom is -90 degrees. The mask keeps the
  // index within the four entries.
  const float startAngle = std::array<float, 4>{-90.0f, 0.0f, 90.0f, 180.0f}[static_cast<std::size_t>(origin & 3)];
  // The number of segments follows the swept angle: a quarter turn gets 32, and a tiny one still
  // gets 2.
  const int steps = std::max(2, static_cast<int>(std::ceil(128 * amount)));
  auto vertex = [&](Vector2 p) {
    SDL_Vertex v;
    v.position = ToSdlPoint(ctx, p);
    v.color = c;
    v.tex_coord = {(p.x - dst.x) / dst.width, 1 - (p.y - dst.y) / dst.height};
    return v;
  };
  std::vector<SDL_Vertex> verts{vertex(centre)};
  for (int i = 0; i <= steps; ++i) {
    const float deg = startAngle + (clockwise ? -1.0f : 1.0f) * 360.0f * amount * static_cast<float>(i) / steps;
    const float rad = deg * 3.14159265f / 180.0f;
    const Vector2 d{std::cos(rad), std::sin(rad)};
    // Distance along the ray to the edge it meets first. With half sizes 50 and 30 at 45 degrees
    // the sides are about 70.7 and 42.4 away, so the point lies on the top edge. A ray parallel to
    // a side gets a huge distance for it instead of a division by zero.
    const float s =
        std::min(std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e9f, std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e9f);
    verts.push_back(vertex(centre + d * s));
  }
  std::vector<int> indices;
  // Vertex 0 is the centre, and neighbouring rim points close a triangle with it: 32 steps give 34
  // vertices and 32 triangles.
  for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(ctx.renderer, tex, verts.data(), static_cast<int>(verts.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

}  // namespace

void Image::Draw(const DrawContext& ctx) {
  const bool greyed = IsGrey(ctx);
  // A greyed picture is already flattened: its tint only keeps its brightness.
  const float l = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  // With a picture, pure red turns into a grey multiplier of 0.299, darkening the grey copy.
  // Without one, the colour itself is desaturated.
  const Color tint = !greyed ? color : sprite ? Color(l, l, l, color.a) : Greyed(color);
  const SDL_Color c = Tint(tint, ctx.alpha);
  // Leaving here spares fetching or building a texture for something invisible.
  if (c.a == 0) return;
  Rect dst = ctx.pixelRect;
  SDL_Texture* tex = !sprite  ? nullptr
                     : greyed ? GreyTextureFor(ctx.renderer, sprite)
                              : TextureFor(ctx.renderer, sprite->Surface());
  // A picture whose texture is unavailable draws nothing. Going on would reach the plain colour
  // fill and show a solid block.
  if (sprite && !tex) return;
  // The aspect is fitted before the fill trims the rectangle, so the fill amount is a share of the
  // fitted picture.
  if (sprite && preserveAspect) dst = FitAspect(dst, static_cast<float>(sprite->Width()) / sprite->Height());
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (type == Type::Filled && amount <= 0) return;
  // A complete radial fill needs no fan and falls through to the ordinary copy below.
  if (type == Type::Filled && fillMethod == FillMethod::Radial360 && amount < 1) {
    if (tex) {
      // The fan's vertices carry the tint, so the texture's own modulation, which persists between
      // draws, is put back to neutral.
      SDL_SetTextureColorMod(tex, 255, 255, 255);
      SDL_SetTextureAlphaMod(tex, 255);
    }
    DrawRadial(ctx, tex, dst, c, amount, fillOrigin, fillClockwise);
    return;
  }
  SDL_Rect src{0, 0, sprite ? sprite->Width() : 0, sprite ? sprite->Height() : 0};
  // Destination and source are cut by the same share, so the picture is revealed rather than
  // squeezed. At 0.25 from the right, a 200 wide rectangle keeps its last 50 pixels and a 64 wide
  // picture its columns from 48 on.
  if (type == Type::Filled && fillMethod != FillMethod::Radial360) {
    if (fillMethod == FillMethod::Horizontal) {
      const float w = dst.width * amount;
      if (fillOrigin == 1) dst.x = dst.xMax() - w;
      dst.width = w;
      src.w = static_cast<int>(std::lround(src.w * amount));
      if (fillOrigin == 1 && sprite) src.x = sprite->Width() - src.w;
    } else {
      const float h = dst.height * amount;
      if (fillOrigin == 1) dst.y = dst.yMax() - h;
      dst.height = h;
      src.h = static_cast<int>(std::lround(src.h * amount));
      if (fillOrigin != 1 && sprite) src.y = sprite->Height() - src.h;  // bottom rows of a top-down picture
    }
  }
  // Placed after the trimming so that plain colours work as fill bars too.
  if (!tex) {
    Fill(ctx, c, dst);
    return;
  }
  // Modulation stays on a texture after a draw, so both values are set again before this copy.
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  if (type == Type::Sliced) {
    DrawSliced(ctx, tex, *sprite, dst);
  } else {
    Copy(ctx, tex, &src, dst);
  }
}

Text& Text::SetOutline(Color colour, float width) {
  outlineColor = colour;
  outlineWidth = width;
  return *this;
}

Text& Text::SetShadow(Color colour, Vector2 offset) {
  shadowColor = colour;
  shadowOffset = offset;
  return *this;
}

void Text::Draw(const DrawContext& ctx) {
  TextStyle style;
  // Only the size of the vertical scale counts, so a mirrored element keeps a positive font size.
  // Size 32 at canvas scale 1.5 and element scale 0.5 renders at 24 pixels.
  const float k = ctx.canvasScale * std::abs(ctx.scale.y);
  const long pixels = std::lround(fontSize * k);
  if (pixels < 1) return;  // scaled down to nothing
  style.pixelSize = static_cast<int>(pixels);
  style.color = color;
  style.bold = bold;
  style.richText = richText;
  style.alignment = alignment;
  style.wrapWidth = wrap ? static_cast<int>(ctx.pixelRect.width) : 0;
  style.grey = IsGrey(ctx);
  // A thin outline is held to at least one pixel, so it does not vanish on small screens.
  if (outlineWidth > 0) style.outlineWidth = std::max(1, static_cast<int>(std::lround(outlineWidth * k)));
  style.outlineColor = outlineColor;
  style.shadowX = static_cast<int>(std::lround(shadowOffset.x * k));
  // The offset is y up but surface rows run down, hence the minus: (2, -2) at a factor of 1.5
  // becomes 3 right and 3 down.
  style.shadowY = -static_cast<int>(std::lround(shadowOffset.y * k));
  style.shadowColor = shadowColor;
  SDL_Surface* surface = RenderText(text, style);
  if (!surface) return;
  SDL_Texture* tex = TextureFor(ctx.renderer, surface);
  if (!tex) return;
  // Place the glyphs as without effects; the outline and shadow spill around them.
  const Vector2 margin = EffectMargin(style);
  // Takes the effects' share out of the surface size to get the bare text size. An outline of 2
  // and a sideways shadow of 3 add 7 pixels of width.
  const float extraW =
      2.0f * static_cast<float>(style.outlineWidth) + (style.HasShadow() ? std::abs(style.shadowX) : 0);
  const float extraH =
      2.0f * static_cast<float>(style.outlineWidth) + (style.HasShadow() ? std::abs(style.shadowY) : 0);
  const float w = static_cast<float>(surface->w) - extraW, h = static_cast<float>(surface->h) - extraH;
  const Rect& r = ctx.pixelRect;
  // Anchors are numbered row by row from the upper left, so value 4 gives column 1 and row 1, the
  // middle on both axes.
  const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  const float x = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w;
  const float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
  const float top = y + h + margin.y;  // the surface's top edge, y up
  // The text colour went into the surface through the style, so colour modulation stays white.
  // Group opacity is applied here and kept out of the style, so a fading group does not change the
  // style.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, Tint(color, ctx.alpha).a);
  Copy(ctx, tex, nullptr,
       Rect(std::round(x - margin.x), std::round(top - static_cast<float>(surface->h)), static_cast<float>(surface->w),
            static_cast<float>(surface->h)));
}

// Measures at the rounded pixel size and divides back into canvas units, so canvasScale must not
// be zero. Wrapping, outline and shadow are not counted.
Vector2 Text::PreferredSize(float canvasScale) const {
  TextStyle style;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * canvasScale)));
  style.bold = bold;
  style.richText = richText;
  return MeasureText(text, style) / canvasScale;
}

}  // namespace Engine
