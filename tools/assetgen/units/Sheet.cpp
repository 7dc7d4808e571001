/*
 * Draws every frame of every clip onto its own oversized canvas, measures the pixels they cover
 * together, then copies them into one sheet with a row per clip and equal cells. The sizes can't
 * be known before all frames are drawn, so every canvas is held until the copy. The foot point
 * falls on the same spot in each cell, and the layout JSON records it with the timing of each
 * clip.
 */
#include "units/Sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Units {

namespace {

struct Box {
  // Bounds include their end pixels. They start inverted, so the first visible pixel sets all four
  // and an untouched box counts as empty.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool Empty() const { return x1 < x0; }
};

// Grows `box` by the pixels of `surface` that are more than faintly visible.
void Extend(Box& box, cairo_surface_t* surface) {
  // Cairo may still hold pending drawing; it must be finished before the pixels are read directly.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by the stride in bytes, which can be more than the width needs.
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      // Alpha is the top byte, so 13 of 255 is the faintest that counts.
      if ((row[x] >> 24) > 12) {
        box.x0 = std::min(box.x0, x);
        box.x1 = std::max(box.x1, x);
        box.y0 = std::min(box.y0, y);
        box.y1 = std::max(box.y1, y);
      }
    }
  }
}

double FrameTime(const ClipSpec& spec, int frame) {
  // Loops never repeat their first frame; one-shots end on their last pose.
  return spec.loop ? double(frame) / spec.frames : double(frame) / std::max(1, spec.frames - 1);
}

}  // namespace

ClipSheet DrawClipSheet(const SheetPlan& plan, const FrameArt& art) {
  const double scale = plan.pixelScale;
  // Always even, so the foot's x is a whole pixel. More room is left above the foot than below it:
  // a side of 200 puts it at (100, 136).
  const int side = 2 * int(std::ceil(plan.reach * scale));
  const double footX = side / 2, footY = std::round(side * 0.68);
  std::vector<std::unique_ptr<Paint::Canvas>> frames;
  Box box;
  int widest = 0;
  for (const ClipSpec& spec : plan.clips) {
    widest = std::max(widest, spec.frames);
    for (int f = 0; f < spec.frames; ++f) {
      auto canvas = std::make_unique<Paint::Canvas>(side, side);
      cairo_translate(canvas->cr, footX, footY);
      cairo_scale(canvas->cr, scale, scale);
      art(canvas->cr, spec.clip, f, FrameTime(spec, f));
      Extend(box, canvas->surface);
      frames.push_back(std::move(canvas));
    }
  }
  ClipSheet result;
  // Also reached when there are no clips or frames. No picture is made here, while the problems
  // found below still return one.
  if (box.Empty()) {
    result.problem = "every frame is empty";
    return result;
  }
  // A visible pixel on the border means the drawing may have been cut off there.
  if (box.x0 == 0 || box.y0 == 0 || box.x1 == side - 1 || box.y1 == side - 1)
    result.problem = "a frame reaches the edge of its drawing area; raise the reach";
  constexpr int kMargin = 2;
  // Adds the margins and rounds up to an even size: 11 covered pixels become 15, then 16.
  int cellWidth = (box.x1 - box.x0 + 1 + 2 * kMargin + 1) / 2 * 2;
  int cellHeight = (box.y1 - box.y0 + 1 + 2 * kMargin + 1) / 2 * 2;
  double originX = box.x0 - kMargin, originY = box.y0 - kMargin;
  // A given cell replaces the measured one and is lined up by its foot point, so the drawing has
  // to fit around that.
  if (plan.cell) {
    cellWidth = plan.cell->width;
    cellHeight = plan.cell->height;
    originX = footX - plan.cell->footX;
    originY = footY - plan.cell->footY;
    if (box.x0 < originX || box.y0 < originY || box.x1 >= originX + cellWidth || box.y1 >= originY + cellHeight)
      result.problem = "a frame leaves the cell it was given";
  }

  // As wide as the longest clip; shorter rows leave their last cells empty.
  result.picture = std::make_unique<Paint::Canvas>(cellWidth * widest, cellHeight * int(plan.clips.size()));
  cairo_t* sheet = result.picture->cr;
  nlohmann::json clips = nlohmann::json::array();
  // Runs on across rows, so this loop must visit clips and frames in the order they were drawn.
  std::size_t next = 0;
  for (std::size_t row = 0; row < plan.clips.size(); ++row) {
    const ClipSpec& spec = plan.clips[row];
    for (int f = 0; f < spec.frames; ++f, ++next) {
      const double x = f * cellWidth, y = row * cellHeight;
      cairo_save(sheet);
      cairo_rectangle(sheet, x, y, cellWidth, cellHeight);
      // The source canvas is usually larger than the cell, and without the clip it would paint
      // over its neighbours.
      cairo_clip(sheet);
      cairo_set_source_surface(sheet, frames[next]->surface, x - originX, y - originY);
      cairo_paint(sheet);
      cairo_restore(sheet);
    }
    nlohmann::json clip = {{"name", spec.name}, {"frames", spec.frames}, {"fps", spec.fps}, {"loop", spec.loop}};
    // A negative hit means the clip has none, and the key is left out.
    if (spec.hit >= 0) clip["hit"] = spec.hit;
    if (spec.clip == Clip::Walk) clip["stride"] = std::round(plan.stride * 100) / 100;
    clips.push_back(std::move(clip));
  }
  // The foot is given relative to the cell's corner, in whole pixels.
  result.layout = {{"cell", {cellWidth, cellHeight}},
                   {"foot", {int(std::lround(footX - originX)), int(std::lround(footY - originY))}},
                   {"pixelsPerUnit", plan.pixelsPerUnit},
                   {"clips", clips}};
  return result;
}

}  // namespace Units
