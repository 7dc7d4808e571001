#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "AssetSink.h"
#include "units/Clips.h"

namespace Units {

// Draws one frame with the foot point at the origin, facing right, in
// reference pixels (the sheet scales them by its pixel scale).
using FrameArt = std::function<void(cairo_t* cr, Clip clip, int frame, double t)>;

struct SheetSize {
  int cellWidth = 0, cellHeight = 0, columns = 0, rows = 0;
  nlohmann::json layout;  // the manifest's "sheet" field
};

// Renders every clip's frames, fits one cell to all of them (so nothing is
// clipped and no pixel is wasted), lays them out a clip a row and adds the
// sheet with its "sheet" layout. `reach` bounds the drawing in reference
// pixels around the foot.
// `stride` is how far one walk loop carries the unit, in world units.
SheetSize AddClipSheet(AssetSink& sink, const std::string& address, double pixelScale, double pixelsPerUnit,
                       double stride, double reach, const FrameArt& art);

}  // namespace Units
