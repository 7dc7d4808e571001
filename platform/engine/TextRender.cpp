/*
 * Turns styled UTF-8 text into ARGB surfaces and keeps them for reuse. On a cache miss RenderText
 * splits the text into coloured spans, Layout breaks these into lines of single-font runs, Compose
 * draws the lines, and WithEffects puts any shadow and outline beneath. Fonts and finished
 * surfaces share one state that has no lock, so calls must not overlap between threads. The cache
 * owns the surfaces and may free them in a later RenderText or MeasureText call, so callers should
 * ask again instead of keeping the pointer.
 */
#include "platform/engine/TextRender.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Textures.h"

namespace Engine {
namespace {

// Latin first (nicer shapes), then the CJK font, which covers everything else.
const char* const kRegular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
const char* const kBold[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};

struct TextState {
  // Keyed by path and pixel size. A null font records a failed open, so the file is not tried
  // again until ReleaseText.
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  std::map<std::string, SDL_Surface*> cache;
  // One flag serves all fonts and sizes, so only the first failure is logged.
  bool warnedMissing = false;
};

TextState& S() {
  static TextState state;
  return state;
}

TTF_Font* Font(const char* path, int size) {
  // SDL_ttf starts on first use, which also lets text be drawn again after ReleaseText has shut it
  // down.
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("cannot start fonts: ") + TTF_GetError());
  auto key = std::make_pair(std::string(path), size);
  auto it = S().fonts.find(key);
  if (it != S().fonts.end()) return it->second;
  TTF_Font* font = std::filesystem::exists(path) ? TTF_OpenFontIndex(path, size, 0) : nullptr;
  if (!font && !S().warnedMissing) {
    S().warnedMissing = true;
    Log::Warning(std::string("Font missing: ") + path + " (install fonts-dejavu-core and fonts-wqy-microhei)");
  }
  S().fonts[key] = font;
  return font;
}

std::vector<TTF_Font*> Fonts(const TextStyle& style) {
  std::vector<TTF_Font*> list;
  // The order of the paths is the order of preference in FontFor. Fonts that did not open are left
  // out, so the list can be empty.
  for (const char* path : style.bold ? kBold : kRegular) {
    if (TTF_Font* f = Font(path, std::max(1, style.pixelSize))) list.push_back(f);
  }
  return list;
}

// Decodes one UTF-8 character; a malformed byte reads as U+FFFD and is skipped alone.
std::uint32_t NextCodepoint(const std::string& s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The high bits of the first byte tell how many bytes follow: 0xE4 is 1110 0100, so two. A stray
  // continuation byte such as 0x80 matches no case and gives -1.
  const int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the payload bits of the first byte. For E4 B8 AD it is 0x0F, leaving 4; the
  // loop then makes 0x138 and finally 0x4E2D.
  std::uint32_t cp = extra == 0 ? b : (b & (0x3Fu >> extra));
  for (int k = 1; k <= extra; ++k) {
    const std::size_t at = i + static_cast<std::size_t>(k);
    // A sequence that is cut short gives up its first byte alone, so a valid character right after
    // it is still read.
    if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

struct Run {
  std::string text;
  Color color;
  TTF_Font* font;
};

using Line = std::vector<Run>;

// The list must not be empty. Control characters go to the first font without a glyph check, and a
// character found in no font goes to the last one.
TTF_Font* FontFor(std::uint32_t cp, const std::vector<TTF_Font*>& fonts) {
  for (TTF_Font* f : fonts) {
    if (cp < 0x20 || TTF_GlyphIsProvided32(f, cp)) return f;
  }
  return fonts.back();
}

int RunWidth(const Run& r) {
  int w = 0, h = 0;
  TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h);
  return w;
}

int LineWidth(const Line& line) {
  int w = 0;
  for (const auto& r : line) w += RunWidth(r);
  return w;
}

// Splits spans into lines (at '\n' and, when wrapping, at spaces or between
// CJK characters) made of runs of one font and one colour.
std::vector<Line> Layout(const std::vector<TextSpan>& spans, const std::vector<TTF_Font*>& fonts, int wrapWidth) {
  // There is one line from the start, so lines.back() is valid even before any text. A breakRun of
  // -1 means the current line has no break point yet; otherwise breakRun is a run's index and
  // breakAt a byte offset in its text.
  std::vector<Line> lines(1);
  int breakRun = -1;  // where the current line may be broken
  std::size_t breakAt = 0;
  for (const auto& span : spans) {
    std::size_t i = 0;
    while (i < span.text.size()) {
      const std::size_t start = i;
      const std::uint32_t cp = NextCodepoint(span.text, i);
      if (cp == '\n') {
        lines.emplace_back();
        breakRun = -1;
        continue;
      }
      TTF_Font* font = FontFor(cp, fonts);
      Line& line = lines.back();
      // A run is drawn in one call, so a change of font or colour has to start a new one.
      if (line.empty() || line.back().font != font || !(line.back().color == span.color)) {
        line.push_back(Run{"", span.color, font});
      }
      const bool breakable = cp == ' ' || cp >= 0x2E80;
      // A CJK character may move to the next line itself, so its break point is noted before it is
      // appended. A space stays on the old line, so its break point is noted after.
      if (breakable && cp != ' ') {
        breakRun = static_cast<int>(line.size()) - 1;
        breakAt = line.back().text.size();
      }
      line.back().text.append(span.text, start, i - start);
      if (cp == ' ') {
        breakRun = static_cast<int>(line.size()) - 1;
        breakAt = line.back().text.size();
      }
      // If "ab cd" grows too wide at the "d", the break lies at byte 3: "ab " stays and "cd" moves
      // down. A word with no break point before it is left to run past the width.
      if (wrapWidth > 0 && breakRun >= 0 && LineWidth(line) > wrapWidth) {
        // Move everything after the break point to a new line.
        Line next;
        Run& cut = line[static_cast<std::size_t>(breakRun)];
        Run tail{cut.text.substr(breakAt), cut.color, cut.font};
        cut.text.resize(breakAt);
        if (!tail.text.empty()) next.push_back(tail);
        for (std::size_t k = static_cast<std::size_t>(breakRun) + 1; k < line.size(); ++k) next.push_back(line[k]);
        line.resize(static_cast<std::size_t>(breakRun) + 1);
        // Adding a line may move the others in memory, so `line` and `cut` must not be used after
        // this.
        lines.push_back(std::move(next));
        // The moved text starts at the latest break point, so it has no further one inside it.
        breakRun = -1;
      }
    }
  }
  return lines;
}

std::string ColourKey(Color c) {
  return std::to_string(c.R8()) + '.' + std::to_string(c.G8()) + '.' + std::to_string(c.B8()) + '.' +
         std::to_string(c.A8());
}

std::string CacheKey(const std::string& text, const TextStyle& s) {
  // Each style field that changes the pixels must be part of the key, or text would be served in
  // another style's look. A new field in TextStyle belongs here too.
  std::string key = text + '\x1f' + std::to_string(s.pixelSize) + '/' + ColourKey(s.color) + '/' +
                    (s.bold ? 'b' : 'r') + (s.richText ? 'c' : 'p') + (s.grey ? 'g' : 'n') +
                    std::to_string(static_cast<int>(s.alignment)) + '/' + std::to_string(s.wrapWidth);
  if (s.outlineWidth > 0) key += "/o" + std::to_string(s.outlineWidth) + ColourKey(s.outlineColor);
  if (s.HasShadow())
    key += "/s" + std::to_string(s.shadowX) + ',' + std::to_string(s.shadowY) + ColourKey(s.shadowColor);
  return key;
}

// Alpha of the glyphs grown by `radius` pixels in every direction (a round brush).
std::vector<std::uint8_t> Dilate(const std::vector<std::uint8_t>& alpha, int w, int h, int radius) {
  if (radius <= 0) return alpha;
  std::vector<std::uint8_t> out(alpha.size(), 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int best = 0;
      for (int dy = -radius; dy <= radius && best < 255; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= h) continue;
        for (int dx = -radius; dx <= radius; ++dx) {
          const int xx = x + dx;
          // The extra `radius` rounds the brush out. At radius 1 the limit is 2, so diagonal
          // neighbours count; at radius 2 it is 6, so (2, 1) with 5 is in and (2, 2) with 8 is
          // out.
          if (xx < 0 || xx >= w || dx * dx + dy * dy > radius * radius + radius) continue;
          best = std::max(best, static_cast<int>(alpha[static_cast<std::size_t>(yy * w + xx)]));
        }
      }
      out[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint8_t>(best);
    }
  }
  return out;
}

// Source-over of one colour with coverage `cover` (0..255) onto an ARGB pixel.
void Over(Uint32& pixel, Color c, int cover) {
  const float sa = c.a * static_cast<float>(cover) / 255.0f;
  // Leaving here also keeps oa above zero for the division below.
  if (sa <= 0) return;
  const float da = static_cast<float>((pixel >> 24) & 0xFF) / 255.0f;
  const float oa = sa + da * (1 - sa);
  // Pixels hold colour that is not multiplied by alpha, so the blend is divided by the resulting
  // alpha. On a clear pixel da is 0 and the result is the new colour itself.
  auto mix = [&](float s, int shift) {
    const float d = static_cast<float>((pixel >> shift) & 0xFF) / 255.0f;
    return static_cast<Uint32>(std::lround(std::clamp((s * sa + d * da * (1 - sa)) / oa, 0.0f, 1.0f) * 255));
  };
  pixel = (static_cast<Uint32>(std::lround(oa * 255)) << 24) | (mix(c.r, 16) << 16) | (mix(c.g, 8) << 8) | mix(c.b, 0);
}

// The glyphs with their shadow and outline beneath, on a surface wide enough for both.
SDL_Surface* WithEffects(SDL_Surface* body, const TextStyle& style) {
  const int r = std::max(0, style.outlineWidth);
  const int sx = style.HasShadow() ? style.shadowX : 0, sy = style.HasShadow() ? style.shadowY : 0;
  const Vector2 margin = EffectMargin(style);
  const int left = static_cast<int>(margin.x), top = static_cast<int>(margin.y);
  // With an outline of 2 and a shadow at (3, -1) the surface grows by 7 across and 5 down, and the
  // glyphs start at (2, 3).
  const int w = body->w + 2 * r + std::abs(sx), h = body->h + 2 * r + std::abs(sy);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // Without memory for the effects the plain text is still returned, and the caller still owns it.
  if (!out) return body;
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w * h), 0);
  auto at = [](SDL_Surface* s, int x, int y) -> Uint32& {
    return reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x];
  };
  for (int y = 0; y < body->h; ++y) {
    for (int x = 0; x < body->w; ++x) {
      alpha[static_cast<std::size_t>((y + top) * w + x + left)] = static_cast<std::uint8_t>(at(body, x, y) >> 24);
    }
  }
  const auto outline = Dilate(alpha, w, h, r);
  // RenderText greys the span colours only, so the effect colours are greyed here.
  const Color outlineColour = style.grey ? Greyed(style.outlineColor) : style.outlineColor;
  const Color shadowColour = style.grey ? Greyed(style.shadowColor) : style.shadowColor;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Uint32 p = 0;
      const int bx = x - sx, by = y - sy;
      if ((sx != 0 || sy != 0) && bx >= 0 && by >= 0 && bx < w && by < h) {
        // The shadow samples the grown coverage, so it takes the shape of the outlined glyphs.
        // Shadow, outline and glyph must be laid down in this order, since each covers the one
        // before.
        Over(p, shadowColour, outline[static_cast<std::size_t>(by * w + bx)]);
      }
      if (r > 0) Over(p, outlineColour, outline[static_cast<std::size_t>(y * w + x)]);
      const int gx = x - left, gy = y - top;
      if (gx >= 0 && gy >= 0 && gx < body->w && gy < body->h) {
        const Uint32 g = at(body, gx, gy);
        // The colour is made opaque because the glyph's alpha is passed as coverage; using it in
        // both places would apply it twice.
        const Color c{static_cast<float>((g >> 16) & 0xFF) / 255.0f, static_cast<float>((g >> 8) & 0xFF) / 255.0f,
                      static_cast<float>(g & 0xFF) / 255.0f, 1};
        Over(p, c, static_cast<int>(g >> 24));
      }
      at(out, x, y) = p;
    }
  }
  // The result replaces `body`, so the caller must go on with the returned pointer.
  SDL_FreeSurface(body);
  return out;
}

SDL_Surface* Compose(const std::vector<Line>& lines, const std::vector<TTF_Font*>& fonts, TextAnchor align) {
  const int lineHeight = TTF_FontLineSkip(fonts.front());
  // Starting from 1 keeps the surface from having no width when the lines hold no visible text.
  int width = 1;
  for (const auto& l : lines) width = std::max(width, LineWidth(l));
  const int height = std::max(1, lineHeight * static_cast<int>(lines.size()));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
  // The anchors are listed in rows of three, so the remainder is the column: MiddleRight is 5 and
  // gives 2, the right edge. The row plays no part here.
  const int col = static_cast<int>(align) % 3;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const int lw = LineWidth(lines[li]);
    int x = col == 0 ? 0 : col == 1 ? (width - lw) / 2 : width - lw;
    for (const auto& run : lines[li]) {
      // A line break before the first character of a run leaves that run empty.
      if (run.text.empty()) continue;
      const SDL_Color c{run.color.R8(), run.color.G8(), run.color.B8(), 255};
      SDL_Surface* part = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), c);
      if (!part) continue;
      // Glyphs of the fallback font sit on the main font's baseline.
      const int baseline = TTF_FontAscent(fonts.front()) - TTF_FontAscent(run.font);
      SDL_Rect dst{x, static_cast<int>(li) * lineHeight + baseline, part->w, part->h};
      SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_NONE);
      SDL_Surface* converted = SDL_ConvertSurfaceFormat(part, SDL_PIXELFORMAT_ARGB8888, 0);
      if (converted) {
        // Blending keeps a part's clear pixels from wiping out what is already drawn where they
        // overlap.
        SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(converted, nullptr, out, &dst);
        SDL_FreeSurface(converted);
      }
      x += part->w;
      SDL_FreeSurface(part);
    }
  }
  return out;
}

}  // namespace

std::vector<TextSpan> ParseRichText(const std::string& text, Color base, bool richText) {
  std::vector<TextSpan> spans;
  // The colours form a stack with the base at the bottom. "a<color=#FF0000>b</color>c" pushes red
  // for "b" and pops it again, giving three spans.
  std::vector<Color> colours{base};
  auto emit = [&](const std::string& piece) {
    if (piece.empty()) return;
    if (!spans.empty() && spans.back().color == colours.back()) {
      spans.back().text += piece;
    } else {
      spans.push_back({piece, colours.back()});
    }
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (richText && text.compare(i, 7, "<color=") == 0) {
      const std::size_t close = text.find('>', i);
      Color c;
      if (close != std::string::npos) {
        // For "<color=#FF0000>" at 0 the '>' is at 14, so 7 characters are taken. A value that
        // FromHex rejects falls through, and the tag is kept as text.
        std::string value = text.substr(i + 7, close - i - 7);
        if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2) {
          value = value.substr(1, value.size() - 2);
        }
        if (Color::FromHex(value.c_str(), c)) {
          c.a = 1;
          colours.push_back(c);
          i = close + 1;
          continue;
        }
      }
    }
    // The base colour is never popped; a closing tag without an opening one is shown as text.
    if (richText && text.compare(i, 8, "</color>") == 0 && colours.size() > 1) {
      colours.pop_back();
      i += 8;
      continue;
    }
    // Searching from i + 1 takes in a '<' that began no known tag, so the loop moves forward each
    // time.
    const std::size_t next = text.find('<', i + 1);
    emit(text.substr(i, next == std::string::npos ? std::string::npos : next - i));
    i = next == std::string::npos ? text.size() : next;
  }
  return spans;
}

SDL_Surface* RenderText(const std::string& text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  const std::string key = CacheKey(text, style);
  auto& cache = S().cache;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const auto fonts = Fonts(style);
  if (fonts.empty()) return nullptr;
  // The whole cache goes at once, which ends the life of surfaces returned earlier. This happens
  // before the new one is made, so the surface returned here is not among them.
  if (cache.size() > 1024) {
    for (auto& [k, surface] : cache) {
      ForgetSurface(surface);
      SDL_FreeSurface(surface);
    }
    cache.clear();
  }
  auto spans = ParseRichText(text, style.color, style.richText);
  if (style.grey) {
    // Done after parsing so that colours set by tags are greyed as well as the base colour.
    for (auto& span : spans) span.color = Greyed(span.color);
  }
  SDL_Surface* surface = Compose(Layout(spans, fonts, style.wrapWidth), fonts, style.alignment);
  if (surface && (style.outlineWidth > 0 || style.HasShadow())) surface = WithEffects(surface, style);
  // A failed rendering is stored as null too and is not tried again until the cache is emptied.
  cache[key] = surface;
  return surface;
}

Vector2 EffectMargin(const TextStyle& style) {
  const int r = std::max(0, style.outlineWidth);
  const bool shadow = style.HasShadow();
  // A shadow needs room on the left or top only when its offset is negative: outline 2 with shadow
  // (-4, 3) gives (6, 2). WithEffects places the glyphs by this, so the two must agree.
  return {static_cast<float>(r + (shadow ? std::max(0, -style.shadowX) : 0)),
          static_cast<float>(r + (shadow ? std::max(0, -style.shadowY) : 0))};
}

Color Greyed(Color c) {
  const float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  // White becomes 0.82 and black 0.12, so the greys stay within that range.
  const float g = 0.12f + 0.7f * l;  // flatter and a little dimmer than the plain luminance
  return {g, g, g, c.a};
}

Vector2 MeasureText(const std::string& text, const TextStyle& style) {
  // Measuring renders the text and caches it, so drawing it next costs a lookup. The size includes
  // outline and shadow.
  SDL_Surface* s = RenderText(text, style);
  return s ? Vector2(static_cast<float>(s->w), static_cast<float>(s->h)) : Vector2{};
}

void ReleaseText() {
  auto& s = S();
  for (auto& [k, surface] : s.cache) {
    if (!surface) continue;
    ForgetSurface(surface);
    SDL_FreeSurface(surface);
  }
  s.cache.clear();
  for (auto& [k, font] : s.fonts) {
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    if (font) TTF_CloseFont(font);
  }
  s.fonts.clear();
  if (TTF_WasInit()) TTF_Quit();
}

}  // namespace Engine
