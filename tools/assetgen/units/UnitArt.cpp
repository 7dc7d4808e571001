#include "units/UnitArt.h"

#include <map>

#include "units/Art.h"
#include "units/Figure.h"
#include "units/Sheet.h"

namespace Units {

namespace {

std::string SheetAddress(const std::string& view) { return "art/units/" + view + ".png"; }

// How far a rig's frames may reach from the foot, in reference pixels.
double Reach(Rig rig) { return rig == Rig::Humanoid || rig == Rig::Spark ? 90 : 96; }

void DrawFrame(const UnitKind& kind, cairo_t* cr, Clip clip, double t) {
  // The same outline in pixels at every size: bosses are not drawn with a fatter pen.
  const Ink ink{cr, (2.2 + 0.5 * (kind.scale - 1)) / kind.scale};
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
    const SheetSize size = AddClipSheet(context.sink, SheetAddress(kind.view), kind.scale, Reach(kind.rig),
                                        [&](cairo_t* cr, Clip clip, int, double t) { DrawFrame(kind, cr, clip, t); });
    layouts[kind.view] = size.layout;
  }
  // A shared sheet is one more entry naming the drawn file: no second copy in memory.
  for (const SameSheet& same : SharedSheets())
    context.sink.AddEntry(SheetAddress(same.view), "sprite",
                          {{"file", SheetAddress(same.drawn)}, {"sheet", layouts.at(same.drawn)}});
}
