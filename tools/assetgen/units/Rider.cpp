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
  // A rider is drawn a little smaller so the mount reads as the bigger body (the wolf is low).
  const double riderScale = kind.mount.kind == Mount::Wolf ? 0.8 : 0.88;
  cairo_scale(ink.cr, riderScale, riderScale);
  DrawHumanoid(Ink{ink.cr, ink.line / riderScale}, kind.build, kind.look, pose);
  cairo_restore(ink.cr);
}

}  // namespace Units
