#include "units/Sheet.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Paint.h"

namespace Units {

namespace {

struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool Empty() const { return x1 < x0; }
};

// Grows `box` by the pixels of `surface` that are more than faintly visible.
void Extend(Box& box, cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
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

SheetSize AddClipSheet(AssetSink& sink, const std::string& address, double scale, double pixelsPerUnit, double stride,
                       double reach, const FrameArt& art) {
  const int side = 2 * int(std::ceil(reach * scale));
  const double footX = side / 2, footY = std::round(side * 0.68);
  std::vector<std::unique_ptr<Paint::Canvas>> frames;
  Box box;
  for (const ClipSpec& spec : kClips) {
    for (int f = 0; f < spec.frames; ++f) {
      auto canvas = std::make_unique<Paint::Canvas>(side, side);
      cairo_translate(canvas->cr, footX, footY);
      cairo_scale(canvas->cr, scale, scale);
      art(canvas->cr, spec.clip, f, FrameTime(spec, f));
      Extend(box, canvas->surface);
      frames.push_back(std::move(canvas));
    }
  }
  if (box.Empty()) {
    sink.Fail(address, "every frame is empty");
    return {};
  }
  if (box.x0 == 0 || box.y0 == 0 || box.x1 == side - 1 || box.y1 == side - 1)
    sink.Fail(address, "a frame reaches the edge of its drawing area; raise the reach");
  constexpr int kMargin = 2;
  SheetSize size;
  size.cellWidth = (box.x1 - box.x0 + 1 + 2 * kMargin + 1) / 2 * 2;
  size.cellHeight = (box.y1 - box.y0 + 1 + 2 * kMargin + 1) / 2 * 2;
  size.columns = kMaxFrames;
  size.rows = int(kClips.size());
  const double originX = box.x0 - kMargin, originY = box.y0 - kMargin;

  Paint::Canvas sheet(size.cellWidth * size.columns, size.cellHeight * size.rows);
  nlohmann::json clips = nlohmann::json::array();
  std::size_t next = 0;
  for (std::size_t row = 0; row < kClips.size(); ++row) {
    const ClipSpec& spec = kClips[row];
    for (int f = 0; f < spec.frames; ++f, ++next) {
      const double x = f * size.cellWidth, y = row * size.cellHeight;
      cairo_save(sheet.cr);
      cairo_rectangle(sheet.cr, x, y, size.cellWidth, size.cellHeight);
      cairo_clip(sheet.cr);
      cairo_set_source_surface(sheet.cr, frames[next]->surface, x - originX, y - originY);
      cairo_paint(sheet.cr);
      cairo_restore(sheet.cr);
    }
    nlohmann::json clip = {{"name", spec.name}, {"frames", spec.frames}, {"fps", spec.fps}, {"loop", spec.loop}};
    if (spec.hit >= 0) clip["hit"] = spec.hit;
    if (spec.clip == Clip::Walk) clip["stride"] = std::round(stride * 100) / 100;
    clips.push_back(std::move(clip));
  }
  size.layout = {{"cell", {size.cellWidth, size.cellHeight}},
                 {"foot", {int(std::lround(footX - originX)), int(std::lround(footY - originY))}},
                 {"pixelsPerUnit", pixelsPerUnit},
                 {"clips", clips}};
  sink.AddPicture(address, sheet.surface, {{"sheet", size.layout}});
  return size;
}

}  // namespace Units
