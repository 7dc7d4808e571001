/*
 * Draws a standing thing on an oversized canvas, finds the pixels it covers and copies just that
 * rectangle into the picture handed to the sink. The foot is stored relative to the cropped
 * corner, so the picture can still be placed by it.
 */
#include "world/Standing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Paint.h"

namespace World {

bool AddStanding(AssetSink& sink, const std::string& address, double footW, double footD, const DrawStanding& draw,
                 nlohmann::json fields, double ppu) {
  // Draw on a roomy canvas, then keep only the rectangle the drawing covers.
  Paint::Canvas room(static_cast<int>(ppu * 34), static_cast<int>(ppu * 22));
  const double fx = room.width / 2, fy = std::floor(room.height * 0.72);
  draw(room.cr, Projection(ppu, fx, fy));
  cairo_surface_flush(room.surface);
  const unsigned char* data = cairo_image_surface_get_data(room.surface);
  const int stride = cairo_image_surface_get_stride(room.surface);
  int x0 = room.width, y0 = room.height, x1 = -1, y1 = -1;
  for (int y = 0; y < room.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < room.width; ++x) {
      // The top byte is alpha; nearly clear pixels don't widen the crop.
      if ((row[x] >> 24) < 2) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  // Touching the border counts as cut off, and the margin added below needs that free pixel.
  if (x1 < 0 || x0 == 0 || y0 == 0 || x1 == room.width - 1 || y1 == room.height - 1) {
    sink.Fail(address, "the drawing is empty or runs off its canvas");
    return false;
  }
  x0 -= 1, y0 -= 1, x1 += 1, y1 += 1;
  Paint::Canvas canvas(x1 - x0 + 1, y1 - y0 + 1);
  cairo_set_source_surface(canvas.cr, room.surface, -x0, -y0);
  cairo_paint(canvas.cr);
  const double left = x0 - fx, top = y0 - fy;
  // With the foot at 748 and the crop starting at 700, the stored x is 48.
  fields["foot"] = {-left, -top};
  fields["pixelsPerUnit"] = ppu;
  fields["footprint"] = {footW, footD};
  return sink.AddPicture(address, canvas.surface, std::move(fields));
}

}  // namespace World
