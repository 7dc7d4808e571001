/*
 * Paints a complete clip sheet in memory, with one row per clip and one column per frame.
 * MakeStandInSheet fills in the layout first, sizes the surface from it and then has PaintCell
 * draw each frame. PaintCell picks its poses by clip index, so the order of the clip list and the
 * indices tested there must change together.
 */
#include "platform/engine/anim/StandInSheet.h"

#include <SDL.h>

#include <cmath>

namespace Engine {
namespace {

constexpr int kCell = 32;

// One cell: a rounded body whose lean and height tell the clip and frame apart.
void PaintCell(SDL_Surface* s, int clip, int frame, int frames, Color body) {
  const float phase = static_cast<float>(frame) / static_cast<float>(frames);
  const bool dying = clip == 3;
  // Clip 3 sinks: its last frame, 4 of 5, has phase 0.8 and height 24 * 0.36 = 8.6 pixels. The
  // others bob between 22 and 26.
  const float height = dying ? 24 * (1 - phase * 0.8f) : 24 + 2 * std::sin(phase * 6.283f);
  // Clip 2 leans furthest at phase 0.5, which is frame 2 of 4, the same frame its clip entry gives
  // as the hit.
  const float lean = clip == 2 ? 6 * std::sin(phase * 3.1416f) : 0;
  auto* pixels = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      // Row 30 is the foot line (up = 0), matching footY; row 31 lies below it and stays empty.
      const float up = static_cast<float>(kCell - 2 - y);  // from the foot
      const float cx = 16 + lean * up / 24;
      // Scaled so that the body is the unit circle: 7 pixels to each side of the leaning centre
      // line and half the height up and down.
      const float dx = (static_cast<float>(x) - cx) / 7, dy = (up - height / 2) / (height / 2);
      if (up < 0 || dx * dx + dy * dy > 1) continue;
      // The outer ring, beyond 0.7 of the squared radius, is darkened to make an outline.
      const Color c = Color::Lerp(body, Color::Black(), dx * dx + dy * dy > 0.7f ? 0.45f : 0);
      const int px = frame * kCell + x, py = clip * kCell + y;
      pixels[py * s->pitch / 4 + px] = SDL_MapRGBA(s->format, c.R8(), c.G8(), c.B8(), 255);
    }
  }
}

}  // namespace

StandInSheet MakeStandInSheet(Color body) {
  StandInSheet out;
  ClipSheet& sheet = out.sheet;
  sheet.cellWidth = sheet.cellHeight = kCell;
  sheet.footX = 16;
  sheet.footY = kCell - 2;
  // About 17.8 pixels per world unit, so a 32-pixel cell spans 1.8 units.
  sheet.pixelsPerUnit = kCell / 1.8f;
  sheet.clips = {{"idle", 4, 8, true, -1},  {"walk", 6, 10, true, -1},   {"attack", 4, 10, false, 2},
                 {"die", 5, 10, false, -1}, {"victory", 4, 8, true, -1}, {"skill", 4, 10, false, 2}};
  // The longest clip sets the width: walk has 6 frames, so the sheet is 192 pixels wide, and
  // shorter rows end in empty cells.
  int columns = 0;
  for (const auto& clip : sheet.clips) columns = std::max(columns, clip.frames);
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormat(0, columns * kCell, sheet.ClipCount() * kCell, 32, SDL_PIXELFORMAT_ARGB8888);
  // PaintCell skips the pixels outside the body, so the background has to be transparent
  // beforehand.
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  for (int c = 0; c < sheet.ClipCount(); ++c) {
    const int frames = sheet.clips[static_cast<std::size_t>(c)].frames;
    for (int f = 0; f < frames; ++f) PaintCell(s, c, f, frames, body);
  }
  out.sprite = std::make_shared<Sprite>(s);
  return out;
}

}  // namespace Engine
