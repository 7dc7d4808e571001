#include "units/UnitArt.h"

#include <algorithm>
#include <functional>
#include <future>
#include <map>
#include <thread>
#include <vector>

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
  for (auto more : {EnemyKinds, TutorialEnemyKinds})
    for (UnitKind& k : more()) kinds.push_back(std::move(k));
  auto draw = [](const UnitKind& kind) {
    const double pixelScale = std::min(kind.scale, kMostPixelScale);
    const SheetPlan plan{pixelScale, kPixelsPerUnit * pixelScale / kind.scale, Stride(kind), Reach(kind.rig)};
    return DrawClipSheet(plan, [&kind](cairo_t* cr, Clip clip, int, double t) { DrawFrame(kind, cr, clip, t); });
  };
  // Sheets are drawn a few at a time in parallel (each holds all its frames while it fits its cell)
  // and handed to the sink in order.
  const std::size_t lanes = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::map<std::string, nlohmann::json> layouts;
  for (std::size_t first = 0; first < kinds.size(); first += lanes) {
    const std::size_t last = std::min(kinds.size(), first + lanes);
    std::vector<std::future<ClipSheet>> drawing;
    for (std::size_t i = first; i < last; ++i)
      drawing.push_back(std::async(std::launch::async, draw, std::cref(kinds[i])));
    for (std::size_t i = first; i < last; ++i) {
      const ClipSheet sheet = drawing[i - first].get();
      const std::string address = SheetAddress(kinds[i].view);
      if (!sheet.problem.empty()) context.sink.Fail(address, sheet.problem);
      if (sheet.picture) context.sink.AddPicture(address, sheet.picture->surface, {{"sheet", sheet.layout}});
      layouts[kinds[i].view] = sheet.layout;
    }
  }
  // A shared sheet is one more entry naming the drawn file: no second copy in memory.
  for (const SameSheet& same : SharedSheets())
    context.sink.AddEntry(SheetAddress(same.view), "sprite",
                          {{"file", SheetAddress(same.drawn)}, {"sheet", layouts.at(same.drawn)}});
}
