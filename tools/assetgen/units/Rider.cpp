#include "units/Art.h"
#include "units/Figure.h"
#include "units/Mount.h"

namespace Units {

void DrawRider(const Ink& ink, const UnitKind& kind, Clip clip, double t) {
  const Saddle saddle = DrawMount(ink, kind.mount, kind.motion.special, clip, t);
  Pose pose = RiderPose(kind.motion, clip, t);
  pose.lean += saddle.pitch;
  cairo_save(ink.cr);
  cairo_translate(ink.cr, saddle.seat.x, saddle.seat.y);
  // A rider is drawn a little smaller so the mount reads as the bigger body.
  constexpr double kRiderScale = 0.88;
  cairo_scale(ink.cr, kRiderScale, kRiderScale);
  DrawHumanoid(Ink{ink.cr, ink.line / kRiderScale}, kind.build, kind.look, pose);
  cairo_restore(ink.cr);
}

}  // namespace Units
