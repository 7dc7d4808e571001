#include "units/UnitArt.h"

#include <algorithm>
#include <map>

#include "units/Art.h"
#include "units/Figure.h"
#include "units/Mount.h"
#include "units/Sheet.h"

namespace Units {

namespace {

std::string SheetAddress(const std::string& view) { return "art/units/" + view + ".png"; }

// How far a rig's frames may reach from the foot, in reference pixels.
double Reach(Rig rig) { return rig == Rig::Humanoid || rig == Rig::Spark ? 90 : 96; }

// A soldier's sheet has 40 pixels to the world unit (crisp when zoomed in). Bosses
// are drawn at most this much larger in pixels, and declare fewer pixels to the
// unit instead, which keeps their sheets within reason.
constexpr double kPixelsPerUnit = 40;
constexpr double kMostPixelScale = 1.7;

// World units one walk loop covers.
double Stride(const UnitKind& kind) {
  constexpr double kSparkGlide = 40;
  double pixels = kSparkGlide;
  switch (kind.rig) {
    case Rig::Humanoid:
      pixels = WalkStride(kind.motion, kind.build);
      break;
    case Rig::Rider:
      pixels = GallopStride(kind.mount);
      break;
    case Rig::Catapult:
      pixels = RollStride(kind);
      break;
    case Rig::Spark:
      break;
  }
  return pixels * kind.scale / kPixelsPerUnit;
}

void DrawFrame(const UnitKind& kind, cairo_t* cr, Clip clip, double t) {
  // Close to one outline width on screen at every size, a little bolder for the big ones.
  const Ink ink{cr, 2.8 * (1 + 0.15 * (kind.scale - 1)) / kind.scale};
  switch (kind.rig) {
    case Rig::Humanoid:
      DrawHumanoid(ink, kind.build, kind.look, HumanPose(kind.motion, clip, t));
      break;
    case Rig::Rider:
      DrawRider(ink, kind, clip, t);
      break;
    case Rig::Spark:
      DrawSpark(ink, kind, clip, t);
      break;
    case Rig::Catapult:
      DrawCatapult(ink, kind, clip, t);
      break;
  }
}

}  // namespace

}  // namespace Units

void GenerateUnitArt(const GenContext& context) {
  using namespace Units;
  std::vector<UnitKind> kinds = TroopKinds();
  for (UnitKind& k : EnemyKinds()) kinds.push_back(std::move(k));
  std::map<std::string, nlohmann::json> layouts;
  for (const UnitKind& kind : kinds) {
    const double pixelScale = std::min(kind.scale, kMostPixelScale);
    const SheetSize size = AddClipSheet(context.sink, SheetAddress(kind.view), pixelScale,
                                        kPixelsPerUnit * pixelScale / kind.scale, Stride(kind), Reach(kind.rig),
                                        [&](cairo_t* cr, Clip clip, int, double t) { DrawFrame(kind, cr, clip, t); });
    layouts[kind.view] = size.layout;
  }
  // A shared sheet is one more entry naming the drawn file: no second copy in memory.
  for (const SameSheet& same : SharedSheets())
    context.sink.AddEntry(SheetAddress(same.view), "sprite",
                          {{"file", SheetAddress(same.drawn)}, {"sheet", layouts.at(same.drawn)}});
}
