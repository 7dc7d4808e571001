#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "Paint.h"
#include "units/Clips.h"

namespace Units {

// Draws one frame with the foot point at the origin, facing right, in
// reference pixels (the sheet scales them by its pixel scale).
using FrameArt = std::function<void(cairo_t* cr, Clip clip, int frame, double t)>;

// A drawn sheet and its manifest "sheet" field; `problem` says what went wrong, if anything.
struct ClipSheet {
  std::unique_ptr<Paint::Canvas> picture;  // null when no frame drew anything
  nlohmann::json layout;
  std::string problem;
};

// A cell chosen beforehand, in sheet pixels: its size and where the foot stands in it.
struct CellFrame {
  int width = 0, height = 0;
  int footX = 0, footY = 0;
};

struct SheetPlan {
  double pixelScale = 1;                     // sheet pixels per reference pixel
  double pixelsPerUnit = 40;                 // sheet pixels per world unit
  double stride = 1;                         // world units one walk loop carries the unit
  double reach = 90;                         // how far the frames may reach from the foot, in reference pixels
  std::span<const ClipSpec> clips = kClips;  // the rows, in order
  std::optional<CellFrame> cell;             // none: one cell fitted to all the frames
};

// Renders every planned clip's frames, fits one cell to all of them (so nothing is clipped
// and no pixel is wasted) unless the plan gives one, and lays them out a clip a row. Safe to
// run for several sheets at once.
ClipSheet DrawClipSheet(const SheetPlan& plan, const FrameArt& art);

}  // namespace Units
