/*
 * Draws a horse or wolf at one moment of a clip and tells the caller where its saddle is.
 * MountMotion turns the clip and its progress into a MountPose of angles and amounts; DrawMount
 * applies that to the proportions in a Frame4, tilts the joints, lifts the body so that it meets
 * the ground at y 0, and paints from the far side to the near side. GallopStride uses the same
 * reach as the walk clip, which ties the distance covered to the legs' swing.
 */
#include "units/Mount.h"

#include <algorithm>
#include <cmath>

#include "units/Poses.h"

namespace Units {

namespace {

constexpr double kTau = 2 * M_PI;

// Proportions of a four-legged mount, facing right, in reference pixels.
struct Frame4 {
  double bodyRx, bodyRy;
  Point shoulder, haunch;  // leg roots, from the body's centre
  double upper, lower, legRadius;
  Point neckRoot, headAt;  // from the body's centre
  double headLength, headRadius;
};

// Values follow the field order of Frame4, so moving or inserting a field there means changing
// both rows.
const Frame4 kHorse{23, 10.5, {15, 4}, {-15, 3}, 14, 16, 4, {17, -4}, {28, -21}, 14, 6};
const Frame4 kWolf{26, 10, {17, 3}, {-17, 2}, 10, 11, 4.4, {19, -3}, {31, -10}, 15, 8};

// `hip` is the upper leg's angle, 0 straight down and positive forwards. `knee` is an amount of
// bend; DrawMount gives it a direction, different for front and hind legs.
struct LegPose {
  double hip = 0, knee = 0;
};
struct MountPose {
  // DrawMount relies on this order: indices below 2 are front legs and odd ones are far legs.
  LegPose legs[4];   // near front, far front, near back, far back
  double pitch = 0;  // nose up is negative
  double neck = 0;   // the head raised (negative) or lowered
  double tail = 0;
  double drop = 0;  // the body sinking (a fall)
  double roll = 0;  // lying on the side
  double mouth = 0;
  double stretch = 0;  // a charging reach
  double glow = 0;
};

// Straight interpolation, a at t 0 and b at t 1, without clamping. A field added to MountPose
// needs a line here too, or blended poses would fall back to its default.
MountPose Blend(const MountPose& a, const MountPose& b, double t) {
  MountPose p;
  auto mix = [t](double x, double y) { return x + (y - x) * t; };
  for (int i = 0; i < 4; ++i) p.legs[i] = {mix(a.legs[i].hip, b.legs[i].hip), mix(a.legs[i].knee, b.legs[i].knee)};
  p.pitch = mix(a.pitch, b.pitch);
  p.neck = mix(a.neck, b.neck);
  p.tail = mix(a.tail, b.tail);
  p.drop = mix(a.drop, b.drop);
  p.roll = mix(a.roll, b.roll);
  p.mouth = mix(a.mouth, b.mouth);
  p.stretch = mix(a.stretch, b.stretch);
  p.glow = mix(a.glow, b.glow);
  return p;
}

// Shared by the walk clip and GallopStride; separate values would make the hooves slide.
constexpr double kGallopReach = 0.62;

MountPose Gallop(double phase, double reach) {
  MountPose p;
  // Front and back pairs are half a turn apart, and the far leg of a pair runs 0.6 radians ahead
  // of the near one.
  const double offsets[4] = {0, 0.6, M_PI, M_PI + 0.6};
  for (int i = 0; i < 4; ++i) {
    const double s = std::sin(phase + offsets[i]), c = std::cos(phase + offsets[i]);
    // The cosine is positive while the hip swings forward, so the leg folds up to 1.3 on the way
    // forward and stays at 0.2 while it pushes back.
    p.legs[i] = {reach * s, 0.2 + 1.1 * std::max(0.0, c)};
  }
  p.pitch = 0.05 * std::sin(phase * 2);
  p.neck = 0.12 * std::sin(phase * 2 + 1);
  p.tail = 0.3 * std::sin(phase);
  return p;
}

// `t` is the clip's progress from 0 to 1. `special` matters just for the skill clip, where Roar
// gives a howl and anything else a charge.
MountPose MountMotion(Special special, Clip clip, double t) {
  MountPose stand;
  stand.legs[0] = {0.08, 0.1};
  stand.legs[1] = {-0.05, 0.1};
  stand.legs[2] = {-0.05, 0.1};
  stand.legs[3] = {0.1, 0.1};
  switch (clip) {
    case Clip::Idle: {
      MountPose p = stand;
      p.neck = 0.08 * std::sin(t * kTau);
      p.tail = 0.25 * std::sin(t * kTau + 1);
      return p;
    }
    case Clip::Walk:
      return Gallop(t * kTau, kGallopReach);
    case Clip::Attack: {
      MountPose lunge = stand;
      lunge.pitch = 0.08;
      lunge.neck = 0.2;
      lunge.legs[0] = {0.35, 0.2};
      lunge.legs[3] = {-0.3, 0.3};
      lunge.mouth = 0.8;
      // The lunge peaks at t 0.4 and eases back to standing; at 0.7 it is half undone.
      return t < 0.4 ? Blend(stand, lunge, t / 0.4) : Blend(lunge, stand, (t - 0.4) / 0.6);
    }
    case Clip::Die: {
      MountPose fall = stand;
      for (LegPose& leg : fall.legs) leg = {0.9, 2.2};
      fall.drop = 1;
      fall.roll = 1;
      fall.neck = 0.7;
      fall.tail = -0.3;
      MountPose stagger = stand;
      stagger.pitch = -0.2;
      stagger.neck = -0.4;
      stagger.mouth = 1;
      // The stagger is complete at 0.25 and the fall at 0.75; the clamp then holds the fallen pose
      // to the end.
      return t < 0.25 ? Blend(stand, stagger, t / 0.25) : Blend(stagger, fall, std::min(1.0, (t - 0.25) / 0.5));
    }
    case Clip::Victory: {
      // Rearing on the hind legs.
      MountPose rear = stand;
      rear.pitch = -0.45;
      rear.neck = -0.3;
      rear.legs[0] = {1.3, 1.9};
      rear.legs[1] = {1.0, 1.7};
      rear.legs[2] = {-0.3, 0.2};
      rear.legs[3] = {-0.2, 0.2};
      rear.mouth = 0.7;
      // Half a sine wave: standing at both ends, fully reared at t 0.5.
      const double up = std::sin(t * M_PI);
      return Blend(stand, rear, up);
    }
    case Clip::Skill: {
      if (special == Special::Roar) {
        // A howl, the head thrown back.
        MountPose howl = stand;
        howl.pitch = -0.15;
        howl.neck = -1.0;
        howl.mouth = 1;
        howl.glow = 1;
        // Rises to the full howl at t 0.4, then eases to 0.3, so the clip ends with the head still
        // partly raised.
        const double up = t < 0.4 ? t / 0.4 : 1 - (t - 0.4) / 0.6 * 0.7;
        return Blend(stand, howl, up);
      }
      // One and a half gallop cycles with a longer reach than the walk. The fixed neck set below
      // replaces the gallop's bobbing.
      MountPose charge = Gallop(t * kTau * 1.5, 0.85);
      charge.stretch = 1;
      charge.neck = 0.35;
      charge.glow = t < 0.4 ? t / 0.4 : 1 - (t - 0.4) / 0.6;
      return charge;
    }
  }
  return stand;
}

// Turns in the same sense as cairo_rotate, so points moved by `pitch` tilt the same way as the
// body drawn under that rotation. Positive lowers the nose.
Point Rotate(Point p, Point about, double angle) {
  const double dx = p.x - about.x, dy = p.y - about.y, c = std::cos(angle), s = std::sin(angle);
  return {about.x + dx * c - dy * s, about.y + dx * s + dy * c};
}

struct LegPoints {
  Point root, knee, foot;
};

}  // namespace

// Ground covered in one gallop cycle: a straight leg sweeps 2 * length * sin(reach), counted
// twice. The horse's leg of 30 gives about 69.7, the wolf's 21 about 48.8. Any kind but Horse,
// None included, uses the wolf.
double GallopStride(const MountLook& look) {
  const Frame4& f = look.kind == Mount::Horse ? kHorse : kWolf;
  return 4 * (f.upper + f.lower) * std::sin(kGallopReach);
}

// The origin is on the ground below the middle of the body. The returned seat is in the caller's
// coordinates, with the pitch, so that a rider can follow the tilt.
Saddle DrawMount(const Ink& ink, const MountLook& look, Special special, Clip clip, double t) {
  cairo_t* cr = ink.cr;
  const bool horse = look.kind == Mount::Horse;
  const Frame4& f = horse ? kHorse : kWolf;
  const MountPose pose = MountMotion(special, clip, t);

  // Legs from their roots; front knees fold back, hind hocks fold forward.
  LegPoints legs[4];
  const double stretch = 1 + 0.1 * pose.stretch;
  for (int i = 0; i < 4; ++i) {
    const bool front = i < 2, far = i % 2 == 1;
    Point root = front ? f.shoulder : f.haunch;
    root.x *= stretch;
    // Far legs are set slightly forward and up, so they show beside the near ones.
    root.x += far ? 2.5 : 0;
    root.y -= far ? 1 : 0;
    // The sign makes the joints fold opposite ways. With hip 0.3 and knee 0.5, a front shin points
    // to -0.2, backwards, and a hind one to 0.7, forwards.
    const double hip = pose.legs[i].hip, bend = pose.legs[i].knee * (front ? 1 : -0.8);
    const Point knee = Along(root, hip, f.upper);
    legs[i] = {root, knee, Along(knee, hip - bend, f.lower)};
  }
  Point neckRoot = f.neckRoot, head = f.headAt;
  neckRoot.x *= stretch;
  // The head turns about the unstretched neck root, and the next line then applies the stretch.
  // Turning about the moved root would shift the centre of the swing.
  head = Rotate(head, f.neckRoot, pose.neck);
  head.x = head.x * stretch + f.neckRoot.x * (stretch - 1);
  Point tailRoot{-f.bodyRx * stretch, -3}, seat{-2, -f.bodyRy - 1};

  // Tilt the whole mount about its haunch (rearing), then stand its lowest hoof on the ground.
  const Point pivot = f.haunch;
  Point* all[] = {&neckRoot, &head, &tailRoot, &seat};
  for (Point* p : all) *p = Rotate(*p, pivot, pose.pitch);
  // y grows downwards, so the largest foot y is the lowest hoof; the start value is below any real
  // one.
  double lowest = -1e9;
  for (LegPoints& leg : legs) {
    leg.root = Rotate(leg.root, pivot, pose.pitch);
    leg.knee = Rotate(leg.knee, pivot, pose.pitch);
    leg.foot = Rotate(leg.foot, pivot, pose.pitch);
    lowest = std::max(lowest, leg.foot.y);
  }
  // A fallen mount lies on its side: the body rests on the ground.
  const double standing = lowest + 1.5, lying = f.bodyRy * 0.9;
  const double lift = standing + (lying - standing) * pose.drop;

  cairo_save(cr);
  cairo_translate(cr, 0, -lift);
  const Rgb coat = look.coat, far = coat.Darker(0.25);
  const double r = f.legRadius;
  auto leg = [&](const LegPoints& l, Rgb fill) {
    ink.Limb(l.root, r * 1.5, l.knee, r, fill);
    ink.Limb(l.knee, r, l.foot, r * 0.8, fill);
    if (horse) {
      Paint::RoundedRect(cr, l.foot.x - r, l.foot.y - 1.5, r * 2.2, 3.2, 1);
      ink.Flat(look.mane);
    } else {
      Paint::Ellipse(cr, l.foot.x + 1, l.foot.y, r * 1.1, 1.8);
      ink.Shade(fill);
    }
  };

  // Tail behind everything.
  cairo_save(cr);
  cairo_translate(cr, tailRoot.x, tailRoot.y);
  cairo_rotate(cr, pose.tail * 0.5 + pose.pitch);
  cairo_move_to(cr, 1, -2);
  if (horse) {
    cairo_curve_to(cr, -8, -3, -11, 8, -9, 17);
    cairo_curve_to(cr, -5, 14, -2, 8, 2, 3);
  } else {
    cairo_curve_to(cr, -8, -5, -15, -2, -17, 4);
    cairo_curve_to(cr, -11, 6, -5, 5, 2, 3);
  }
  cairo_close_path(cr);
  ink.Shade(horse ? look.mane : coat.Lighter(0.1));
  cairo_restore(cr);

  // Far legs go before the body and near legs after the head, which puts the body between them.
  leg(legs[3], far);
  leg(legs[1], far);

  // Body.
  cairo_save(cr);
  cairo_rotate(cr, pose.pitch);
  Paint::Ellipse(cr, 0, 0, f.bodyRx * stretch, f.bodyRy);
  ink.Shade(coat);
  // An alpha of 0 means no barding, and a small saddle cloth is drawn instead. Both are inside the
  // body's rotation, so they tilt with it.
  if (look.barding.a > 0) {
    cairo_move_to(cr, -f.bodyRx * 0.75, -f.bodyRy * 0.8);
    cairo_curve_to(cr, -2, -f.bodyRy * 1.2, 6, -f.bodyRy * 1.2, f.bodyRx * 0.55, -f.bodyRy * 0.8);
    cairo_line_to(cr, f.bodyRx * 0.75, f.bodyRy * 1.05);
    cairo_line_to(cr, -f.bodyRx * 0.85, f.bodyRy * 1.05);
    cairo_close_path(cr);
    ink.Shade(look.barding);
    ink.Stroke({-f.bodyRx * 0.85, f.bodyRy * 1.05}, {f.bodyRx * 0.75, f.bodyRy * 1.05}, 1.8, look.trim);
  } else {
    // A saddle cloth.
    Paint::RoundedRect(cr, -8, -f.bodyRy - 1, 13, f.bodyRy * 1.1, 2.5);
    ink.Shade(horse ? look.trim : Rgb::Hex("#5e4128"));
  }
  cairo_restore(cr);

  // Neck and head.
  const Point neckTop = head;
  ink.Limb(neckRoot, horse ? 9 : 7.5, neckTop, horse ? 5.5 : 5.5, coat);
  if (!horse) {
    // A shaggy ruff about the neck.
    cairo_save(cr);
    cairo_translate(cr, neckRoot.x + 1, neckRoot.y - 1);
    cairo_move_to(cr, -9, -6);
    for (int i = 0; i <= 6; ++i) {
      // Alternating radii of 12.5 and 9.5 over the upper half circle give the ruff its ragged
      // edge.
      const double a = M_PI + i * M_PI / 6, out = i % 2 ? 9.5 : 12.5;
      cairo_line_to(cr, std::cos(a) * out * 0.9, std::sin(a) * out * 0.8 + 2);
    }
    cairo_line_to(cr, 8, 8);
    cairo_line_to(cr, -8, 8);
    cairo_close_path(cr);
    ink.Shade(look.mane);
    cairo_restore(cr);
  }
  if (horse) {
    cairo_move_to(cr, neckRoot.x - 4, neckRoot.y - 5);
    cairo_line_to(cr, neckTop.x - 3, neckTop.y - 4);
    cairo_line_to(cr, neckTop.x - 6, neckTop.y + 1);
    cairo_close_path(cr);
    ink.Shade(look.mane);
  }
  // The head hangs down-forward from the neck (a wolf's more level); positive lowers it.
  const double nose = (horse ? 0.75 : 0.3) + pose.neck * 0.6 + pose.pitch;
  const Point muzzle = Along(head, M_PI / 2 - nose, f.headLength);
  ink.Limb(head, f.headRadius, muzzle, f.headRadius * (horse ? 0.72 : 0.55), coat);
  if (pose.mouth > 0.1) {
    // The jaw swings down from the muzzle's line by up to 0.4 radians and is a little shorter.
    const Point jaw = Along(head, M_PI / 2 - nose - 0.4 * pose.mouth, f.headLength * 0.9);
    ink.Limb(head, f.headRadius * 0.6, jaw, f.headRadius * 0.4, coat.Darker(0.15));
  }
  // Ears and an eye.
  const Point ear = Along(head, M_PI + 0.35, f.headRadius * (horse ? 1.6 : 1.8));
  cairo_move_to(cr, head.x - 3, head.y - 1);
  cairo_line_to(cr, ear.x, ear.y);
  cairo_line_to(cr, head.x + 1.5, head.y - 2.5);
  cairo_close_path(cr);
  ink.Shade(horse ? coat : coat.Darker(0.1));
  // Placed one radian above the muzzle's line, so the eye moves with the nose.
  const Point eye = Along(head, M_PI / 2 - nose + 1.0, f.headRadius * 0.45);
  // A wolf's eyes glow in any clip, a horse's just while the pose has glow.
  if (!horse || pose.glow > 0) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    Paint::Glow(cr, eye.x, eye.y, 4 + 3 * pose.glow, look.eyes.WithAlpha(0.7));
    cairo_restore(cr);
  }
  Paint::Ellipse(cr, eye.x, eye.y, 1.1, 1.3);
  Paint::SetColour(cr, horse ? look.eyes : look.eyes.Lighter(0.5));
  cairo_fill(cr);
  if (!horse) {
    // Bared fangs.
    const Point fang = Along(muzzle, -0.2, 2);
    cairo_move_to(cr, fang.x - 3, fang.y - 0.5);
    cairo_line_to(cr, fang.x - 1.5, fang.y + 3);
    cairo_line_to(cr, fang.x, fang.y - 0.5);
    cairo_close_path(cr);
    ink.Flat(Rgb::Hex("#f0ead8"));
  }

  leg(legs[2], coat);
  leg(legs[0], coat);
  cairo_restore(cr);

  if (pose.glow > 0) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // The lifted frame has been restored by now, so the body's centre is found by applying -lift
    // by hand; the returned seat needs the same shift.
    Paint::Glow(cr, 0, -lift, f.bodyRx * 1.6, look.eyes.WithAlpha(0.35 * pose.glow));
    cairo_restore(cr);
  }
  return {{seat.x, seat.y - lift}, pose.pitch};
}

}  // namespace Units
