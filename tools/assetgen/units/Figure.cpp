/*
 * Paints one humanoid in one pose onto a cairo surface. DrawHumanoid solves the joints once from
 * the build and the pose, then hands that skeleton to helpers that paint from back to front, so
 * the order of the calls decides what covers what. The body and legs settings of the look choose
 * shapes and fills, and the pose drives glow, flicker and what the hands hold. The helpers share
 * the cairo context and its current path, so each finishes its own shape before the next begins
 * and undoes any transform it applies. Here y grows downward and the figure faces positive x.
 */
#include "units/Figure.h"

#include <cmath>

#include "units/Gear.h"
#include "units/Head.h"

namespace Units {

namespace {

constexpr double kFarShade = 0.2;  // far limbs sit in the body's shadow

// Picks the base coat of the torso; Torso then paints tabard, straps or cracks over it. Tunic and
// Robe leave the switch for the shared cloth return at the end.
Rgb TorsoFill(const Look& look) {
  switch (look.body) {
    case Body::Mail:
    case Body::Plate:
      return look.armour;
    case Body::Hide:
      return look.skin;
    case Body::Bark:
    case Body::Stone:
    case Body::Magma:
    case Body::Flame:
      return look.skin;
    case Body::Tunic:
    case Body::Robe:
      break;
  }
  return look.cloth;
}

// Colour of the upper arm, and of the whole arm under a robe. The default covers Hide, Bark,
// Stone, Magma and Flame, so a new body type gets bare arms unless it is added here.
Rgb ArmFill(const Look& look) {
  switch (look.body) {
    case Body::Plate:
      return look.armour;
    case Body::Mail:
      return look.cloth;  // a surcoat's sleeves over the mail
    case Body::Tunic:
    case Body::Robe:
      return look.cloth;
    default:
      return look.skin;
  }
}

// Plate hands are a shade darker than the armour so they stand out from the forearm. Stone and
// Magma never get here, because DrawArm ends with their fists first.
Rgb HandFill(const Look& look) {
  return look.body == Body::Plate ? look.armour.Darker(0.1) : look.body == Body::Mail ? look.leather : look.skin;
}

// True for Magma and Flame only. A Stone body does not count, so the golem gets no glow over its
// front at the end of DrawHumanoid.
bool Elemental(const Look& look) { return look.body == Body::Magma || look.body == Body::Flame; }

// The ADD operator sums the glow with the pixels beneath, so it brightens them instead of covering
// them. The restore matters: without it, later shapes would also be added to the picture.
void Glowing(cairo_t* cr, Point at, double radius, Rgb colour) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  Paint::Glow(cr, at.x, at.y, radius, colour);
  cairo_restore(cr);
}

// Glowing cracks across a magma body, in the torso's frame.
void MagmaCracks(const Ink& ink, const Look& look, double height, double width) {
  cairo_t* cr = ink.cr;
  cairo_move_to(cr, -width * 0.6, -height * 0.2);
  cairo_line_to(cr, -width * 0.1, -height * 0.45);
  cairo_line_to(cr, width * 0.15, -height * 0.3);
  cairo_line_to(cr, width * 0.6, -height * 0.7);
  // Starts a side branch at a joint of the main crack, so the lines fork without a gap.
  cairo_move_to(cr, -width * 0.1, -height * 0.45);
  cairo_line_to(cr, -width * 0.3, -height * 0.8);
  cairo_move_to(cr, width * 0.15, -height * 0.3);
  cairo_line_to(cr, width * 0.3, -height * 0.05);
  Paint::SetColour(cr, look.glow.WithAlpha(0.5));
  cairo_set_line_width(cr, 3.2);
  // Keeps the path for a second stroke. The wide faint line goes down first and the thin bright
  // one on top, leaving a soft rim of (3.2 - 1.3) / 2 = 0.95 on each side.
  cairo_stroke_preserve(cr);
  Paint::SetColour(cr, look.glow.Lighter(0.5));
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

// Works in a frame with its origin at the hip, turned with the torso, so the shoulders lie near y
// = -t whatever the lean.
void Torso(const Ink& ink, const Build& b, const Look& look, const Skeleton& s, double flicker) {
  cairo_t* cr = ink.cr;
  cairo_save(cr);
  cairo_translate(cr, s.hip.x, s.hip.y);
  cairo_rotate(cr, s.torsoAngle);
  const double t = b.torso, c = b.chest, w = b.waist;
  if (look.body == Body::Flame) {
    // Tongues licking up from the shoulders, behind a teardrop of fire that narrows into the tail.
    cairo_save(cr);
    cairo_translate(cr, -c * 0.1, -t * 0.7);
    // Drawn before the teardrop so that it hides their roots. The added 1 puts these tongues out
    // of step with the tail, which uses the plain flicker.
    DrawFlames(ink, look.skin.Darker(0.1), c * 1.1, flicker + 1, t * 0.75);
    cairo_restore(cr);
    cairo_move_to(cr, 0, 4);
    cairo_curve_to(cr, -w * 1.5, -t * 0.2, -c * 1.1, -t * 0.8, -c * 0.6, -t);
    cairo_curve_to(cr, -c * 0.2, -t * 1.12, c * 0.2, -t * 1.12, c * 0.6, -t);
    cairo_curve_to(cr, c * 1.1, -t * 0.8, w * 1.5, -t * 0.2, 0, 4);
    cairo_close_path(cr);
    ink.Shade(look.skin);
    // A paler core set slightly forward of the centre line.
    Paint::Ellipse(cr, c * 0.1, -t * 0.55, c * 0.5, t * 0.35);
    Paint::SetColour(cr, look.skin.Lighter(0.6));
    cairo_fill(cr);
    // This branch leaves early, without a belt, so it has to undo the hip transform itself.
    cairo_restore(cr);
    return;
  }
  // Shoulders, chest and waist in one outline.
  cairo_move_to(cr, -w, 3);
  // The outline runs up the back, over the shoulders and down the front. The top sits at 1.08 t,
  // so a torso of 24 reaches about 25.9 above the hip.
  cairo_curve_to(cr, -w * 1.05, -t * 0.35, -c * 1.08, -t * 0.55, -c, -t * 0.85);
  cairo_curve_to(cr, -c * 0.95, -t * 1.02, -c * 0.5, -t * 1.08, 0, -t * 1.08);
  cairo_curve_to(cr, c * 0.5, -t * 1.08, c * 0.95, -t * 1.02, c, -t * 0.85);
  cairo_curve_to(cr, c * 1.08, -t * 0.55, w * 1.05, -t * 0.35, w, 3);
  cairo_close_path(cr);
  ink.Shade(TorsoFill(look));

  switch (look.body) {
    case Body::Mail:
    case Body::Plate:
      // A tabard in the army's colour over the armour, edged in trim.
      // Wide enough that the army's colour still leads on the most armoured.
      cairo_move_to(cr, -c * 0.6, -t * 0.9);
      // The front edge reaches 0.75 of the chest and the back edge 0.6, which turns the tabard
      // towards the side the figure faces.
      cairo_line_to(cr, c * 0.75, -t * 0.9);
      cairo_line_to(cr, w * 0.9, 6);
      cairo_line_to(cr, -w * 0.75, 6);
      cairo_close_path(cr);
      ink.Shade(look.cloth);
      ink.Stroke({-c * 0.55, -t * 0.88}, {-w * 0.7, 5}, 1.2, look.trim);
      ink.Stroke({c * 0.7, -t * 0.88}, {w * 0.85, 5}, 1.2, look.trim);
      if (look.body == Body::Plate) ink.Stroke({-c * 0.5, -t * 0.98}, {c * 0.6, -t * 0.98}, 2.2, look.trim);
      break;
    case Body::Hide:
      ink.Stroke({-c * 0.8, -t * 0.95}, {w * 0.8, -t * 0.15}, 3.5, look.leather);
      break;
    case Body::Robe:
      ink.Stroke({-c * 0.3, -t * 1.0}, {c * 0.2, -t * 0.05}, 2.2, look.trim);
      break;
    case Body::Bark:
      // All three grain lines are gathered in one path and stroked once after the loop.
      for (double x : {-0.45, 0.05, 0.5}) {
        cairo_move_to(cr, c * x, -t * 0.9);
        cairo_curve_to(cr, c * (x + 0.15), -t * 0.6, c * (x - 0.1), -t * 0.3, c * x, 0);
      }
      Paint::SetColour(cr, look.skin.Darker(0.45));
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      break;
    case Body::Stone:
      cairo_move_to(cr, -c * 0.7, -t * 0.5);
      cairo_line_to(cr, 0, -t * 0.55);
      cairo_line_to(cr, c * 0.3, -t * 0.9);
      cairo_move_to(cr, 0, -t * 0.55);
      cairo_line_to(cr, c * 0.2, -t * 0.1);
      Paint::SetColour(cr, look.skin.Darker(0.5));
      cairo_set_line_width(cr, 1.3);
      cairo_stroke(cr);
      break;
    case Body::Magma:
      MagmaCracks(ink, look, t, c);
      break;
    case Body::Tunic:
    case Body::Flame:
      break;
  }
  // A belt, or for bare-chested orcs a hide kilt belt.
  if (look.body != Body::Bark && look.body != Body::Stone && look.body != Body::Magma) {
    // The width is twice 1.08 w, which centres the belt on the hip. It comes last so that it
    // crosses the tabard and the strap, and its buckle sits forward of the middle.
    Paint::RoundedRect(cr, -w * 1.08, -1.5, w * 2.16, 4, 1.5);
    ink.Shade(look.leather);
    Paint::RoundedRect(cr, w * 0.35, -1.8, 3.6, 4.6, 0.8);
    ink.Flat(look.trim);
  }
  cairo_restore(cr);
}

// The skirt below the belt: a tunic's hem, a robe to the ankles or a hide kilt.
void Skirt(const Ink& ink, const Build& b, const Look& look, const Skeleton& s) {
  // The legs, not the body, decide on a long robe. Without robe legs, a Robe, Bark, Stone, Magma
  // or Flame body gets no skirt.
  const bool robe = look.legs == Legs::Robe;
  if (!robe && look.body != Body::Tunic && look.body != Body::Mail && look.body != Body::Plate &&
      look.body != Body::Hide)
    return;
  cairo_t* cr = ink.cr;
  const double w = b.waist;
  const Rgb fill = look.body == Body::Hide ? look.leather : look.cloth;
  if (robe) {
    // Measured from the hip to 3 above the lower foot. With the hip at y 60 and the feet at 84 and
    // 80, the hem is 84 - 3 - 60 = 21.
    const double hem = std::max(s.nearFoot.y, s.farFoot.y) - 3 - s.hip.y;
    // The hem spans from the rearmost to the foremost foot plus 4 at each end, so it widens with
    // the stride.
    const double back = std::min(s.nearFoot.x, s.farFoot.x) - s.hip.x,
                 front = std::max(s.nearFoot.x, s.farFoot.x) - s.hip.x;
    cairo_move_to(cr, s.hip.x - w, s.hip.y);
    cairo_curve_to(cr, s.hip.x - w * 1.3, s.hip.y + hem * 0.5, s.hip.x + back - 3, s.hip.y + hem * 0.8,
                   s.hip.x + back - 4, s.hip.y + hem);
    cairo_line_to(cr, s.hip.x + front + 4, s.hip.y + hem);
    cairo_curve_to(cr, s.hip.x + front + 3, s.hip.y + hem * 0.8, s.hip.x + w * 1.3, s.hip.y + hem * 0.5, s.hip.x + w,
                   s.hip.y);
    cairo_close_path(cr);
    ink.Shade(fill);
    return;
  }
  // The hem follows the thighs so the walk shows.
  const Point nk = s.nearKnee, fk = s.farKnee;
  // Takes 0.55 of the sideways and 0.6 of the downward distance from hip to knee: a knee 10 ahead
  // and 10 below gives a point 5.5 ahead and 6 below.
  auto mid = [&](Point knee) { return Point{s.hip.x + (knee.x - s.hip.x) * 0.55, s.hip.y + (knee.y - s.hip.y) * 0.6}; };
  const Point a = mid(nk), f = mid(fk);
  // Sorted by x, because the knees swap places during a walk and an unsorted outline would cross
  // itself.
  const Point left = a.x < f.x ? a : f, right = a.x < f.x ? f : a;
  cairo_move_to(cr, s.hip.x - w * 1.05, s.hip.y);
  cairo_line_to(cr, left.x - 3.5, left.y + 1);
  cairo_line_to(cr, right.x + 3.5, right.y + 1);
  cairo_line_to(cr, s.hip.x + w * 1.05, s.hip.y);
  cairo_close_path(cr);
  ink.Shade(fill);
  if (look.body != Body::Hide) {
    cairo_move_to(cr, left.x - 3.5, left.y + 1);
    cairo_line_to(cr, right.x + 3.5, right.y + 1);
    Paint::SetColour(cr, look.trim);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
}

// Shade darkens every fill, 0 for the near leg and kFarShade for the far one. A flame tail draws
// nothing here, since FlameTail replaces both legs.
void DrawLeg(const Ink& ink, const Build& b, const Look& look, Point hip, Point knee, Point foot, double shade) {
  cairo_t* cr = ink.cr;
  const double r = b.legRadius;
  switch (look.legs) {
    case Legs::FlameTail:
      return;
    case Legs::Roots: {
      const Rgb bark = look.skin.Darker(shade);
      ink.Limb(hip, r * 1.1, knee, r, bark);
      ink.Limb(knee, r, foot, r * 1.2, bark);
      // Roots splay at the foot.
      for (double dx : {-6.0, 1.0, 7.0}) {
        cairo_move_to(cr, foot.x - 2, foot.y - 3);
        cairo_curve_to(cr, foot.x + dx * 0.5, foot.y - 2, foot.x + dx, foot.y - 1, foot.x + dx * 1.2, foot.y + 1);
        cairo_line_to(cr, foot.x + 2, foot.y);
        cairo_close_path(cr);
        ink.Shade(bark);
      }
      return;
    }
    case Legs::Stone: {
      const Rgb stone = look.skin.Darker(shade);
      ink.Limb(hip, r, knee, r * 0.9, stone);
      ink.Limb(knee, r * 0.9, foot, r, stone);
      // The slab runs from 1.1 r behind the foot to 1.5 r ahead, so even a stone foot shows which
      // way it points.
      Paint::RoundedRect(cr, foot.x - r * 1.1, foot.y - r * 0.9, r * 2.6, r * 1.1, 1.5);
      ink.Shade(stone);
      return;
    }
    // Robed figures get full legs too; Skirt then covers them, leaving the boots to show below the
    // hem.
    case Legs::Robe:
    case Legs::Trousers: {
      const Rgb cloth = look.legCloth.Darker(shade);
      ink.Limb(hip, r, knee, r * 0.85, cloth);
      ink.Limb(knee, r * 0.85, foot, r * 0.75, look.leather.Darker(shade));
      // A boot pointing forward.
      cairo_move_to(cr, foot.x - r * 0.9, foot.y - r * 1.3);
      cairo_line_to(cr, foot.x + r * 0.6, foot.y - r * 1.2);
      cairo_curve_to(cr, foot.x + r * 1.9, foot.y - r * 0.8, foot.x + r * 2.1, foot.y, foot.x + r * 1.6, foot.y + 0.5);
      cairo_line_to(cr, foot.x - r * 0.9, foot.y + 0.5);
      cairo_close_path(cr);
      ink.Shade(look.leather.Darker(shade));
      return;
    }
  }
}

// The top stays fixed at the hip while the tip sways by up to 3 and stretches by up to 2. Both
// sines repeat whenever flicker advances by a full turn, so a loop over whole turns closes without
// a jump.
void FlameTail(const Ink& ink, const Build& b, const Look& look, const Skeleton& s, double flicker) {
  cairo_t* cr = ink.cr;
  const double w = b.waist * 1.1, drop = (b.thigh + b.shin) * 0.8;
  const double sway = std::sin(flicker) * 3, lick = std::sin(flicker * 2) * 2;
  cairo_move_to(cr, s.hip.x - w, s.hip.y - 2);
  cairo_curve_to(cr, s.hip.x - w, s.hip.y + drop * 0.4, s.hip.x - 4 + sway, s.hip.y + drop * 0.7, s.hip.x - 8 + sway,
                 s.hip.y + drop + lick);
  cairo_curve_to(cr, s.hip.x + 2 + sway, s.hip.y + drop * 0.7, s.hip.x + w, s.hip.y + drop * 0.4, s.hip.x + w,
                 s.hip.y - 2);
  cairo_close_path(cr);
  ink.Shade(look.skin.Darker(0.1));
}

void DrawArm(const Ink& ink, const Build& b, const Look& look, Point shoulder, Point elbow, Point hand, double shade) {
  const Rgb sleeve = ArmFill(look).Darker(shade);
  const double r = b.armRadius;
  ink.Limb(shoulder, r * 1.1, elbow, r * 0.9, sleeve);
  // This and the next two steps settle the forearm: armour for Plate and Mail, the sleeve for a
  // Robe, skin for the rest. A Mail arm thus goes from cloth to armour to a leather hand.
  const Rgb fore =
      look.body == Body::Plate || look.body == Body::Mail ? look.armour.Darker(shade) : look.skin.Darker(shade);
  const Rgb lower = (look.body == Body::Tunic || look.body == Body::Robe) ? look.skin.Darker(shade) : fore;
  ink.Limb(elbow, r * 0.9, hand, r * 0.8, look.body == Body::Robe ? sleeve : lower);
  if (look.body == Body::Hide) {
    // Leather bracers break up the bare arm against the bare chest.
    const Point cuff{elbow.x + (hand.x - elbow.x) * 0.6, elbow.y + (hand.y - elbow.y) * 0.6};
    ink.Limb(cuff, r * 0.85, hand, r * 0.8, look.leather.Darker(shade));
  }
  if (look.body == Body::Bark) {
    // Branches for hands: twigs splay from the wrist, a clump of leaves at the elbow.
    const double reach = b.handRadius * 1.9;
    // The x difference comes first so that the angle counts from straight down, as Along expects:
    // a forearm hanging straight gives 0, and the twigs then splay 0.6 radians to either side.
    const double along = std::atan2(hand.x - elbow.x, hand.y - elbow.y);
    for (double splay : {-0.6, 0.0, 0.6})
      ink.Stroke(hand, Along(hand, along + splay, reach), 1.6, look.skin.Darker(shade));
    Paint::Ellipse(ink.cr, elbow.x - 1, elbow.y - b.armRadius, b.armRadius * 1.3, b.armRadius);
    ink.Shade(look.cloth.Darker(shade));
  }
  if (look.body == Body::Stone || look.body == Body::Magma) {
    // A boulder of a fist.
    const double h = b.handRadius;
    cairo_move_to(ink.cr, hand.x - h, hand.y - h * 0.6);
    cairo_line_to(ink.cr, hand.x - h * 0.3, hand.y - h);
    cairo_line_to(ink.cr, hand.x + h * 0.9, hand.y - h * 0.7);
    cairo_line_to(ink.cr, hand.x + h, hand.y + h * 0.5);
    cairo_line_to(ink.cr, hand.x + h * 0.2, hand.y + h);
    cairo_line_to(ink.cr, hand.x - h * 0.9, hand.y + h * 0.7);
    cairo_close_path(ink.cr);
    ink.Shade(look.skin.Darker(shade));
    // Stops before the round hand, which would otherwise be painted over the fist.
    return;
  }
  ink.Disc(hand, b.handRadius, HandFill(look).Darker(shade));
}

// Called for both shoulders, and does nothing unless the look asks for pauldrons. The size follows
// the arm: a radius of 5 gives r = 8.5.
void Pauldron(const Ink& ink, const Build& b, const Look& look, Point shoulder, double shade) {
  if (!look.pauldrons) return;
  cairo_t* cr = ink.cr;
  const double r = b.armRadius * 1.7;
  cairo_move_to(cr, shoulder.x - r, shoulder.y + r * 0.5);
  cairo_curve_to(cr, shoulder.x - r * 1.1, shoulder.y - r * 1.1, shoulder.x + r * 1.1, shoulder.y - r * 1.1,
                 shoulder.x + r, shoulder.y + r * 0.5);
  cairo_close_path(cr);
  // Hide bodies wear a fixed bone colour with a spike in place of the trimmed armour plate, so the
  // armour colour of an orc has no effect here.
  const Rgb fill = look.body == Body::Hide ? Rgb::Hex("#e6dcc0") : look.armour;
  ink.Shade(fill.Darker(shade));
  if (look.body == Body::Hide) {
    cairo_move_to(cr, shoulder.x - r * 0.3, shoulder.y - r * 0.6);
    cairo_line_to(cr, shoulder.x - r * 0.1, shoulder.y - r * 1.6);
    cairo_line_to(cr, shoulder.x + r * 0.3, shoulder.y - r * 0.6);
    cairo_close_path(cr);
    ink.Flat(fill.Darker(shade));
  } else {
    ink.Stroke({shoulder.x - r * 0.9, shoulder.y + r * 0.4}, {shoulder.x + r * 0.9, shoulder.y + r * 0.4}, 1.2,
               look.trim);
  }
}

// Falls to about mid-shin, for example 12 + 6 = 18 below the hip with orc legs. A larger flutter
// pushes the hem further back, the outer corner 1.5 times as far, so the cloth spreads as it
// lifts.
void Cape(const Ink& ink, const Build& b, const Look& look, const Skeleton& s, double flutter) {
  cairo_t* cr = ink.cr;
  const double fall = b.thigh + b.shin * 0.5;
  const Point top{s.nearShoulder.x - 1, s.nearShoulder.y};
  cairo_move_to(cr, s.farShoulder.x, s.farShoulder.y);
  cairo_curve_to(cr, s.hip.x + 2, s.hip.y - 4, s.hip.x - 2, s.hip.y + fall * 0.5, s.hip.x - 7 - flutter,
                 s.hip.y + fall);
  cairo_line_to(cr, s.hip.x - 15 - flutter * 1.5, s.hip.y + fall - 3);
  cairo_curve_to(cr, s.hip.x - 16 - flutter, s.hip.y, top.x - 7, top.y + 6, top.x, top.y - 1);
  cairo_close_path(cr);
  ink.Shade(look.cloth.Darker(0.25));
  ink.Stroke({s.hip.x - 7 - flutter, s.hip.y + fall}, {s.hip.x - 15 - flutter * 1.5, s.hip.y + fall - 3}, 1.4,
             look.trim);
}

// Hangs behind the near shoulder, tilted half a radian against the torso. The feathers go first
// because their points, at -8, must be hidden by the case, whose top is at -9.
void Quiver(const Ink& ink, const Look& look, const Skeleton& s) {
  cairo_t* cr = ink.cr;
  cairo_save(cr);
  cairo_translate(cr, s.nearShoulder.x - 3, s.nearShoulder.y + 6);
  cairo_rotate(cr, s.torsoAngle - 0.5);
  for (double x : {-1.8, 0.6, 2.8}) {
    cairo_move_to(cr, x, -8);
    cairo_line_to(cr, x - 1.4, -13);
    cairo_line_to(cr, x + 1.4, -13);
    cairo_close_path(cr);
    ink.Flat(look.plumeColour);
  }
  Paint::RoundedRect(cr, -4, -9, 8, 19, 2.5);
  ink.Shade(look.leather);
  ink.Stroke({-4, -5}, {4, -5}, 1.2, look.trim);
  cairo_restore(cr);
}

// These two have drawing calls of their own, so the general weapon step must skip them. A thrown
// axe is not included and is drawn as a held weapon.
bool Ranged(Weapon w) { return w == Weapon::Bow || w == Weapon::Crossbow; }

}  // namespace

void DrawHumanoid(const Ink& ink, const Build& b, const Look& look, const Pose& pose) {
  cairo_t* cr = ink.cr;
  const Skeleton s = Solve(b, pose);
  const double flicker = pose.flicker;
  // A point 55 percent of the way up the torso. Angles count from straight down, so subtracting
  // the lean from pi points up along the spine.
  const Point chest = Along(s.hip, M_PI - s.torsoAngle, b.torso * 0.55);
  const double aura = std::max(look.auraGlow, pose.glow);
  // Painted first, so the body stands in front of it. A look with auraGlow 0.2 gives alpha 0.11
  // and radius 1.4 torsos at rest; a pose glow of 1 raises these to 0.55 and 2.2.
  if (aura > 0) Glowing(cr, chest, b.torso * (1.4 + 0.8 * pose.glow), look.glow.WithAlpha(0.55 * aura));

  if (look.cape) Cape(ink, b, look, s, pose.lean * 6 + std::sin(flicker) * 1.5);
  if (look.quiver) Quiver(ink, look, s);
  DrawHeadBehind(ink, look, s.head, b.headRadius, s.torsoAngle + pose.head);

  // Far side: arm and leg in shade.
  if (look.offhand == Offhand::Blade) DrawWeapon(ink, look, s.farHand, pose.offhand - pose.spin, pose.glow);
  // With a crossbow this arm waits until the weapon is drawn, because it reaches across the front
  // of it.
  if (look.weapon != Weapon::Crossbow) DrawArm(ink, b, look, s.farShoulder, s.farElbow, s.farHand, kFarShade);
  Pauldron(ink, b, look, s.farShoulder, kFarShade);
  if (look.legs == Legs::FlameTail) {
    FlameTail(ink, b, look, s, flicker);
  } else {
    // A rider's far leg is hidden by the mount.
    if (pose.grounded) DrawLeg(ink, b, look, s.farHip, s.farKnee, s.farFoot, kFarShade);
    DrawLeg(ink, b, look, s.nearHip, s.nearKnee, s.nearFoot, 0);
  }
  // Goes over the legs but under the torso, so the belt hides the upper edge of the skirt.
  Skirt(ink, b, look, s);
  Torso(ink, b, look, s, flicker);
  DrawHead(ink, look, s.head, b.headRadius, s.torsoAngle + pose.head, pose.mouth, pose.glow, flicker);

  // The far hand carries the shield, yet it is painted after torso and head so that it covers
  // them.
  if (look.offhand == Offhand::RoundShield || look.offhand == Offhand::KiteShield)
    DrawShield(ink, look, s.farHand, pose.offhand + s.torsoAngle * 0.3);
  if (look.weapon == Weapon::Bow)
    DrawBow(ink, look, s.farHand, pose.offhand - pose.spin, s.nearHand, pose.draw, look.longbow);
  if (look.weapon == Weapon::Crossbow) {
    DrawCrossbow(ink, look, s.nearHand, pose.offhand - pose.spin, pose.holding);
    // Half the usual far shade, 0.1, since the arm is now in front of the body instead of behind
    // it.
    DrawArm(ink, b, look, s.farShoulder, s.farElbow, s.farHand, kFarShade * 0.5);
  }
  // When the pose is not holding, the hand stays empty, as after a throw. Drawing the weapon
  // before the near arm lets the fist cover the grip.
  if (pose.holding && !Ranged(look.weapon)) DrawWeapon(ink, look, s.nearHand, pose.weapon - pose.spin, pose.glow);
  Pauldron(ink, b, look, s.nearShoulder, 0);
  DrawArm(ink, b, look, s.nearShoulder, s.nearElbow, s.nearHand, 0);
  // A second glow, this time over the finished figure, so Magma and Flame bodies seem lit from
  // within. Its alpha rises from 0.35 to 0.65 as the pose glow goes from 0 to 1.
  if (Elemental(look)) Glowing(cr, chest, b.torso * 0.8, look.glow.WithAlpha(0.35 + 0.3 * pose.glow));
}

}  // namespace Units
