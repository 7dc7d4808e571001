/*
 * Builds a figure's pose for one moment of a clip out of fixed joint angles. HumanPose picks the
 * function for the clip; each one starts from the strike's resting pose, then either adds sine
 * waves (idle, walk, victory) or fills a few key poses that Keyed eases between (attack, death,
 * skill). RiderPose runs the same clips, then Astride replaces the legs and pins the hip to the
 * saddle. No state is kept between calls, so a pose depends only on the motion, the clip and t.
 */
#include "units/Poses.h"

#include <cmath>
#include <functional>
#include <vector>

namespace Units {

namespace {

double Mix(double a, double b, double t) { return a + (b - a) * t; }
Arm Mix(Arm a, Arm b, double t) { return {Mix(a.shoulder, b.shoulder, t), Mix(a.elbow, b.elbow, t)}; }
Leg Mix(Leg a, Leg b, double t) { return {Mix(a.hip, b.hip, t), Mix(a.knee, b.knee, t)}; }
// Smoothstep: slow at both ends and fastest in the middle, so a limb comes to rest at each key.
// 0.25 gives 0.156 and 0.5 gives 0.5.
double Ease(double t) { return t * t * (3 - 2 * t); }
constexpr double kTau = 2 * M_PI;

// How each strike holds its weapon at rest.
Pose Rest(Strike strike) {
  // Fields a strike doesn't set keep the defaults of Pose, such as weapon 3.0 for Shoot, Slam and
  // Punch. Every clip starts from this pose, so a change here shifts all of them.
  Pose p;
  p.nearLeg = {-0.1, 0.12};
  p.farLeg = {0.14, 0.12};
  switch (strike) {
    case Strike::Slash:
      p.nearArm = {0.35, 0.9};
      p.farArm = {0.5, 0.6};
      // Angles count from straight down, so pi is straight up and pi - 0.35 tips the weapon
      // slightly towards the facing.
      p.weapon = M_PI - 0.35;
      break;
    case Strike::DualSlash:
      p.nearArm = {0.4, 1.0};
      p.farArm = {0.6, 0.9};
      p.weapon = M_PI - 0.6;
      p.offhand = M_PI - 0.9;
      break;
    case Strike::Thrust:
      p.nearArm = {0.25, 1.1};
      p.farArm = {0.8, 0.5};
      p.weapon = 2.45;
      break;
    case Strike::Shoot:
      p.nearArm = {0.1, 0.4};
      p.farArm = {0.6, 0.3};
      p.offhand = 0.95;
      break;
    case Strike::Crossbow:
      p.nearArm = {0.6, 0.9};
      p.farArm = {1.0, 0.3};
      p.offhand = 1.45;
      break;
    case Strike::Throw:
      p.nearArm = {0.3, 0.9};
      p.farArm = {0.35, 0.5};
      p.weapon = 2.6;
      break;
    case Strike::Slam:
      p.nearArm = {0.15, 0.35};
      p.farArm = {0.3, 0.35};
      p.nearLeg = {-0.15, 0.15};
      p.farLeg = {0.2, 0.15};
      break;
    case Strike::Cast:
      p.nearArm = {0.45, 0.6};
      p.farArm = {0.35, 0.7};
      p.weapon = 0.12;
      break;
    case Strike::Punch:
      p.nearArm = {0.7, 1.6};
      p.farArm = {0.9, 1.4};
      break;
  }
  return p;
}

// Tells Walk which strikes may swing the far arm with the steps; the others hold it as Rest placed
// it.
bool FreeFarArm(Strike s) {
  return s == Strike::Slash || s == Strike::Throw || s == Strike::Thrust || s == Strike::Cast;
}

Pose Idle(const Motion& m, double t) {
  Pose p = Rest(m.strike);
  // One full sine per loop, so the last frame leads back into the first. At t = 0 every breath
  // term is zero, which for gaits other than Float is exactly Rest, the pose attacks and skills
  // start from and return to.
  const double breath = std::sin(t * kTau);
  p.lean += 0.025 * breath;
  p.stretch = 1 + 0.012 * breath;
  p.nearArm.shoulder += 0.05 * breath;
  p.farArm.shoulder -= 0.03 * breath;
  p.weapon += 0.04 * breath;
  p.head = -0.04 * breath;
  // y points down, so a negative value lifts: a floating figure hovers between 1.5 and 4.5 pixels
  // higher.
  if (m.gait == Gait::Float) p.y = -3 - 1.5 * breath;
  return p;
}

struct Gaits {
  // Radians: how far the hip swings to either side, the extra knee bend of the moving leg, the arm
  // swing and the standing lean of the torso.
  double stride, lift, swing, lean;
};
// March and Float share the last row. Walk returns before using it for Float, and WalkStride
// doesn't ask for it then.
Gaits GaitOf(Gait gait) {
  return gait == Gait::Prowl    ? Gaits{0.4, 0.85, 0.3, 0.2}
         : gait == Gait::Stride ? Gaits{0.52, 1.0, 0.3, 0.06}
         : gait == Gait::Stomp  ? Gaits{0.3, 0.6, 0.25, 0.1}
                                : Gaits{0.44, 0.9, 0.35, 0.08};
}

Pose Walk(const Motion& m, double t) {
  Pose p = Rest(m.strike);
  const double phase = t * kTau;
  const Gaits g = GaitOf(m.gait);
  const double s = std::sin(phase), c = std::cos(phase);
  if (m.gait == Gait::Float) {
    // Bobs twice a loop between 1 and 5 pixels up, with the arms trailing back and the legs left
    // at rest.
    p.y = -3 - 2 * std::sin(phase * 2);
    p.lean = 0.25;
    p.nearArm.shoulder -= 0.5 + 0.15 * s;
    p.farArm.shoulder -= 0.5 - 0.15 * s;
    return p;
  }
  // The hip follows the sine and the knee the positive half of the cosine, so a knee folds just
  // while its leg moves forward and stays at 0.15 while the leg sweeps back. The far leg runs half
  // a loop behind. For March at t = 0 the near leg passes under the hip with its knee at 1.05 and
  // the far knee at 0.15; at t = 0.25 the hips stand at 0.44 and -0.44, with both knees at 0.15.
  p.nearLeg = {g.stride * s, 0.15 + g.lift * std::max(0.0, c)};
  p.farLeg = {-g.stride * s, 0.15 + g.lift * std::max(0.0, -c)};
  p.lean = g.lean + (m.gait == Gait::Stomp ? 0.04 * std::sin(phase * 2) : 0);
  // The near arm swings against the near leg, at less than half strength because it carries the
  // weapon. A free far arm takes the full swing, against the far leg.
  p.nearArm.shoulder -= g.swing * 0.4 * s;
  p.weapon -= g.swing * 0.3 * s;
  if (FreeFarArm(m.strike)) p.farArm.shoulder += g.swing * s;
  if (m.gait == Gait::Prowl) p.y = 1.0 * std::cos(phase * 2);
  return p;
}

Pose Attack(const Motion& m, double t) {
  const Pose rest = Rest(m.strike);
  // All three keys start as copies of rest, so a strike lists only what it moves. Each `follow =
  // hit` has to come after hit is complete, because later edits to hit would not reach it.
  Pose wind = rest, hit = rest, follow = rest;
  switch (m.strike) {
    case Strike::Slash:
    case Strike::DualSlash:
      wind.lean = -0.12;
      wind.nearArm = {3.5, 0.5};
      // Beyond pi, so the weapon starts behind the head; falling to 1.35 at the hit carries it
      // over the top and down in front.
      wind.weapon = 4.0;
      wind.farArm = {0.9, 0.3};
      hit.lean = 0.28;
      hit.nearArm = {1.25, 0.1};
      hit.weapon = 1.35;
      hit.nearLeg = {-0.35, 0.1};
      hit.farLeg = {0.45, 0.35};
      follow = hit;
      follow.nearArm = {0.6, 0.25};
      follow.weapon = 0.75;
      // The follow pose has already been copied from hit here, so the second weapon's arm and tilt
      // must be set in all three keys.
      if (m.strike == Strike::DualSlash) {
        wind.farArm = {0.2, 1.8};
        wind.offhand = 0.4;
        hit.farArm = {1.9, 0.1};
        hit.offhand = 2.4;
        follow.farArm = {2.4, 0.3};
        follow.offhand = 2.9;
      }
      break;
    case Strike::Thrust:
      wind.lean = -0.08;
      wind.nearArm = {-0.45, 1.7};
      wind.farArm = {0.5, 0.9};
      wind.weapon = 1.7;
      hit.lean = 0.3;
      hit.nearArm = {1.3, 0.15};
      hit.farArm = {1.4, 0.1};
      hit.weapon = 1.6;
      hit.nearLeg = {-0.4, 0.1};
      hit.farLeg = {0.5, 0.4};
      follow = hit;
      follow.nearArm = {0.9, 0.5};
      follow.weapon = 1.8;
      break;
    case Strike::Shoot:
      wind.farArm = {1.55, 0.0};
      wind.offhand = 1.72;
      wind.nearArm = {1.25, 1.9};
      // The string is drawn full by the wind key and slack at the hit; draw is blended, so it runs
      // down between them.
      wind.draw = 1;
      hit = wind;
      hit.draw = 0;
      hit.nearArm = {0.5, 2.3};
      hit.lean = -0.05;
      follow = hit;
      follow.farArm = {1.2, 0.2};
      follow.offhand = 1.4;
      break;
    case Strike::Crossbow:
      wind.nearArm = {1.2, 0.6};
      wind.farArm = {1.45, 0.1};
      wind.offhand = 1.62;
      hit = wind;
      hit.lean = -0.1;
      hit.offhand = 1.85;
      hit.holding = false;
      follow = hit;
      follow.offhand = 1.2;
      follow.nearArm = {0.5, 1.3};
      break;
    case Strike::Throw:
      wind.lean = -0.15;
      wind.nearArm = {3.7, 0.6};
      wind.weapon = 4.2;
      wind.farArm = {1.3, 0.2};
      hit.lean = 0.3;
      hit.nearArm = {1.5, 0.1};
      hit.weapon = 1.6;
      // Flags can't be blended: Blend switches them halfway between two keys. The weapon leaves
      // the hand at t = 0.3, between wind (0.2) and hit (0.4), and is back at 0.8, between follow
      // (0.6) and rest (1.0).
      hit.holding = false;
      hit.nearLeg = {-0.35, 0.1};
      hit.farLeg = {0.45, 0.35};
      follow = hit;
      follow.nearArm = {0.8, 0.4};
      break;
    case Strike::Slam:
      wind.lean = -0.2;
      wind.nearArm = {3.1, 0.3};
      wind.farArm = {2.9, 0.3};
      hit.lean = 0.5;
      hit.nearArm = {1.1, 0.1};
      hit.farArm = {1.2, 0.1};
      hit.nearLeg = {-0.3, 0.7};
      hit.farLeg = {0.5, 0.8};
      follow = hit;
      follow.lean = 0.4;
      break;
    case Strike::Cast:
      wind.nearArm = {2.5, 0.4};
      wind.weapon = 0.6;
      wind.lean = -0.1;
      wind.glow = 0.5;
      hit.nearArm = {1.6, 0.05};
      hit.weapon = -0.2;
      hit.lean = 0.2;
      hit.glow = 1;
      follow = hit;
      follow.glow = 0.4;
      break;
    case Strike::Punch:
      wind.nearArm = {-0.4, 2.2};
      wind.lean = -0.1;
      hit.nearArm = {1.55, 0.05};
      hit.lean = 0.3;
      hit.glow = 0.6;
      follow = hit;
      follow.nearArm = {1.1, 0.8};
      break;
  }
  // Wind-up, hit and follow-through fill the first 60% of the clip; the rest is a slower return to
  // the resting pose, which lets the clip run on into Idle.
  const Key keys[] = {{0, rest}, {0.2, wind}, {0.4, hit}, {0.6, follow}, {1.0, rest}};
  return Keyed(keys, 5, t);
}

Pose Die(const Motion& m, double t) {
  const Pose rest = Rest(m.strike);
  // Each stage is copied from the one before and then changed, so the order of these blocks
  // matters: an early change carries on until a later stage overrides it.
  Pose recoil = rest, buckle = rest, fall = rest, lie = rest;
  recoil.lean = -0.25;
  recoil.head = -0.3;
  recoil.mouth = 0.6;
  recoil.nearArm = {1.6, 0.4};
  recoil.farArm = {1.4, 0.3};
  recoil.weapon = 3.6;
  buckle = recoil;
  buckle.nearLeg = {0.5, 1.4};
  buckle.farLeg = {0.7, 1.5};
  buckle.spin = -0.35;
  fall = buckle;
  fall.spin = -1.15;
  fall.nearArm = {2.3, 0.3};
  fall.weapon = 1.0;
  lie = fall;
  // About a quarter turn backwards, which lays the figure on its back; negative spin tips the head
  // away from the facing.
  lie.spin = -1.57;
  lie.head = 0.15;
  lie.mouth = 0;
  lie.nearArm = {0.4, 0.2};
  lie.farArm = {2.6, 0.3};
  lie.nearLeg = {0.6, 0.9};
  lie.farLeg = {0.9, 1.3};
  lie.weapon = 0.1;
  lie.offhand = -1.3;
  // Copying from buckle again drops the toppling set above, so this figure stays upright and
  // shrinks to 0.3 of its height. The glow sits on recoil alone, as buckle was copied earlier, and
  // so fades out by t = 0.3.
  if (m.gait == Gait::Float) {
    // Fire gutters out into a low flame.
    recoil.glow = 1;
    buckle.stretch = 0.75;
    buckle.spin = 0;
    fall = buckle;
    fall.stretch = 0.45;
    lie = fall;
    lie.stretch = 0.3;
    lie.glow = 0;
    lie.spin = 0;
  }
  // Copied after the Float changes so that it fits either ending. The body lifts 2.5 pixels off
  // the ground at 0.85 and settles again by 1.0.
  Pose bounce = lie;
  bounce.y = -2.5;
  // The first key is the recoil, not rest: the blow lands at once, and the clip ends lying down.
  const Key keys[] = {{0, recoil}, {0.3, buckle}, {0.55, fall}, {0.72, lie}, {0.85, bounce}, {1.0, lie}};
  return Keyed(keys, 6, t);
}

Pose Victory(const Motion& m, double t) {
  Pose p = Rest(m.strike);
  // `up` is positive only in the first half of the loop, so the figure hops once and stands for
  // the second half. At t = 0.25 it is 5 pixels up with the mouth fully open.
  const double phase = t * kTau, up = std::max(0.0, std::sin(phase));
  // The weapon arm goes up behind the head, not across the face.
  p.nearArm = {3.45 + 0.15 * std::sin(phase), -0.35};
  p.weapon = M_PI + 0.1 + 0.25 * std::sin(phase);
  if (m.strike == Strike::Cast) p.weapon = 0.1;
  if (m.strike == Strike::Slam) {
    // Fists pumped up behind and before the head, clear of it.
    p.nearArm.elbow = -0.5;
    p.farArm = {1.9 - 0.2 * std::sin(phase), 1.1};
  } else if (m.strike == Strike::Shoot) {
    p.farArm = {2.8 + 0.1 * std::sin(phase), 0.2};
    p.offhand = M_PI;
    p.nearArm = {1.6, 1.4};
  } else if (!(m.strike == Strike::Slash && p.farArm.shoulder > 0)) {
    p.farArm = {2.6 - 0.15 * std::sin(phase), 0.4};
  }
  p.lean = -0.1;
  p.head = -0.2;
  p.mouth = 0.3 + 0.7 * up;
  p.y = -5 * up;
  p.glow = 0.3 * up;
  // Stomp replaces the hop with a lower one, while Float adds its hover to whatever hop is set, so
  // both must follow the general y.
  if (m.gait == Gait::Stomp) p.y = -2 * up;
  if (m.gait == Gait::Float) p.y -= 3;
  return p;
}

Pose Skill(const Motion& m, double t) {
  const Pose rest = Rest(m.strike);
  // Chosen by the special, not the strike, so angles left unset still come from that strike's
  // Rest.
  Pose ready = rest, act = rest, hold = rest;
  switch (m.special) {
    case Special::Guard:
      ready.nearLeg = act.nearLeg = {-0.35, 0.8};
      ready.farLeg = act.farLeg = {0.55, 0.9};
      ready.farArm = {1.4, 0.2};
      act.farArm = {1.95, -0.25};
      act.offhand = -0.2;
      act.nearArm = ready.nearArm = {0.2, 1.8};
      act.weapon = ready.weapon = 2.9;
      act.lean = 0.15;
      act.glow = 1;
      hold = act;
      hold.glow = 0.5;
      break;
    case Special::Brace:
      // The thigh points almost straight down and the shin at 0.15 - 1.75 = -1.6, level behind the
      // knee: a kneel. Aim uses the same legs.
      ready.nearLeg = act.nearLeg = {0.15, 1.75};
      ready.farLeg = act.farLeg = {0.95, 1.0};
      ready.weapon = 2.0;
      act.nearArm = {0.6, 0.9};
      act.farArm = {1.1, 0.3};
      act.weapon = 1.95;
      act.lean = 0.2;
      act.glow = 1;
      hold = act;
      hold.glow = 0.5;
      break;
    case Special::Volley:
    case Special::Aim:
      ready.farArm = {2.1, 0.0};
      ready.offhand = 2.35;
      ready.nearArm = {1.7, 1.9};
      ready.draw = 1;
      ready.lean = -0.15;
      // Aim starts from the Volley values and replaces them: the far arm drops from 2.1, pointing
      // upwards, to 1.55, about level. A crossbow then replaces the arms once more, since it isn't
      // drawn like a bow.
      if (m.special == Special::Aim) {
        ready.farArm = {1.55, 0.0};
        ready.offhand = 1.7;
        ready.nearArm = {1.2, 1.9};
        ready.nearLeg = {0.15, 1.75};
        ready.farLeg = {0.95, 1.0};
        ready.lean = 0.05;
        if (m.strike == Strike::Crossbow) {
          ready.nearArm = {1.2, 0.6};
          ready.farArm = {1.45, 0.1};
          ready.offhand = 1.62;
        }
      }
      ready.glow = 0.6;
      // Taken after every variant has been applied, so the release keeps the same aim and changes
      // only string, glow, near elbow and, for a crossbow, the holding flag.
      act = ready;
      act.draw = 0;
      act.glow = 1;
      act.holding = m.strike != Strike::Crossbow;
      act.nearArm.elbow += 0.4;
      hold = act;
      hold.glow = 0.4;
      break;
    case Special::Roar:
      ready.lean = 0.15;
      ready.nearArm = {0.8, 1.2};
      act.lean = -0.22;
      act.head = -0.35;
      act.mouth = 1;
      act.nearArm = {3.45, -0.35};  // up behind the head, the face left clear
      act.weapon = M_PI + 0.2;
      act.farArm = {2.4, 0.5};
      act.glow = 1;
      hold = act;
      hold.glow = 0.7;
      break;
    case Special::Charge:
      ready.lean = 0.35;
      act.lean = 0.45;
      act.nearArm = {1.3, 0.2};
      act.weapon = 1.6;
      act.glow = 1;
      act.nearLeg = {-0.6, 0.3};
      act.farLeg = {0.7, 0.9};
      hold = act;
      hold.glow = 0.6;
      break;
    case Special::Dodge:
      ready.x = -4;
      ready.lean = -0.3;
      // The clip itself moves the hip back 9 pixels and returns it to 0 by the end, so the figure
      // finishes where it began.
      act.x = -9;
      act.lean = -0.5;
      act.nearLeg = {-0.6, 0.6};
      act.farLeg = {0.3, 1.4};
      act.nearArm = {2.2, 0.3};
      act.weapon = 3.6;
      act.farArm = {1.8, 0.2};
      act.offhand = 2.2;
      act.glow = 1;
      hold = act;
      hold.x = -3;
      hold.lean = -0.1;
      hold.glow = 0.4;
      break;
    case Special::Crush:
    case Special::Flare:
      ready.lean = -0.25;
      ready.nearArm = {3.2, 0.2};
      ready.farArm = {3.0, 0.2};
      ready.glow = 0.5;
      ready.stretch = 1.05;
      act.lean = 0.55;
      act.nearArm = {1.0, 0.1};
      act.farArm = {1.1, 0.1};
      act.nearLeg = {-0.35, 0.9};
      act.farLeg = {0.55, 1.0};
      act.glow = 1;
      act.stretch = 0.92;
      if (m.special == Special::Flare) {
        // Throws away the downward blow set above: Flare keeps the ready pose's resting legs and
        // rises to a stretch of 1.2 where Crush squashes to 0.92.
        act = ready;
        act.lean = -0.15;
        act.nearArm = {2.3, 0.1};
        act.farArm = {2.1, 0.1};
        act.stretch = 1.2;
        act.glow = 1;
      }
      hold = act;
      hold.glow = 0.6;
      break;
    case Special::Channel:
      ready.nearArm = {2.0, 0.3};
      ready.weapon = 0.3;
      ready.farArm = {1.6, 0.2};
      ready.glow = 0.6;
      act.nearArm = {2.9, 0.1};
      act.weapon = 0.05;
      act.farArm = {2.3, 0.3};
      act.lean = -0.15;
      act.glow = 1;
      act.mouth = 0.6;
      hold = act;
      hold.glow = 0.8;
      break;
  }
  // The act pose settles into hold until 0.75, longer than an attack's follow-through, then
  // returns to rest.
  const Key keys[] = {{0, rest}, {0.2, ready}, {0.4, act}, {0.75, hold}, {1.0, rest}};
  return Keyed(keys, 5, t);
}

// Astride: thighs forward along the saddle, shins down the flank; no far leg shows.
void Astride(Pose& p) {
  // The shin ends at 1.25 - 1.55 = -0.3, hanging slightly back.
  p.nearLeg = {1.25, 1.55};
  p.farLeg = p.nearLeg;
  // With grounding off and the offsets cleared, Solve leaves the hip at the origin, which is where
  // the seat is. Hops, dodges and squashes from the clip would otherwise lift the rider off the
  // saddle.
  p.grounded = false;
  p.x = 0;
  p.y = 0;
  p.stretch = 1;
}

}  // namespace

Pose Blend(const Pose& a, const Pose& b, double t) {
  // Takes the fields that can't be mixed (grounded, holding) and flicker from the nearer pose; the
  // rest are overwritten below. The mix is linear in t, and Keyed passes a t that is already
  // eased.
  Pose p = t < 0.5 ? a : b;
  p.x = Mix(a.x, b.x, t);
  p.y = Mix(a.y, b.y, t);
  p.lean = Mix(a.lean, b.lean, t);
  p.head = Mix(a.head, b.head, t);
  p.nearArm = Mix(a.nearArm, b.nearArm, t);
  p.farArm = Mix(a.farArm, b.farArm, t);
  p.nearLeg = Mix(a.nearLeg, b.nearLeg, t);
  p.farLeg = Mix(a.farLeg, b.farLeg, t);
  p.weapon = Mix(a.weapon, b.weapon, t);
  p.offhand = Mix(a.offhand, b.offhand, t);
  p.spin = Mix(a.spin, b.spin, t);
  p.glow = Mix(a.glow, b.glow, t);
  p.stretch = Mix(a.stretch, b.stretch, t);
  p.mouth = Mix(a.mouth, b.mouth, t);
  p.draw = Mix(a.draw, b.draw, t);
  return p;
}

// Keys must be in rising order of time, with at least one present. Times outside the range hold
// the first or last pose.
Pose Keyed(const Key* keys, int count, double t) {
  if (t <= keys[0].t) return keys[0].pose;
  for (int i = 1; i < count; ++i) {
    if (t <= keys[i].t) {
      // Never zero, even for two keys at the same time: t is already past the earlier key here, so
      // it can't be at or before an equal one. In an attack, t = 0.25 lies a quarter of the way
      // from wind to hit and eases to 0.156.
      const double span = keys[i].t - keys[i - 1].t;
      return Blend(keys[i - 1].pose, keys[i].pose, Ease((t - keys[i - 1].t) / span));
    }
  }
  return keys[count - 1].pose;
}

double WalkStride(const Motion& m, const Build& b) {
  // Two steps a loop, each sweeping the planted foot through the stride's arc; a glide has no feet.
  constexpr double kGlide = 40;
  // The foot reaches leg length times sin(stride) to either side of the hip, so a step covers
  // twice that and a loop four times. With the default 26 pixel leg and March's 0.44 this is about
  // 44 pixels. Changing a stride angle changes the ground speed too.
  return m.gait == Gait::Float ? kGlide : 4 * (b.thigh + b.shin) * std::sin(GaitOf(m.gait).stride);
}

Pose HumanPose(const Motion& m, Clip clip, double t) {
  Pose p = Rest(m.strike);
  switch (clip) {
    case Clip::Idle:
      p = Idle(m, t);
      break;
    case Clip::Walk:
      p = Walk(m, t);
      break;
    case Clip::Attack:
      p = Attack(m, t);
      break;
    case Clip::Die:
      p = Die(m, t);
      break;
    case Clip::Victory:
      p = Victory(m, t);
      break;
    case Clip::Skill:
      p = Skill(m, t);
      break;
  }
  // Set last because the clip functions leave it at 0; it makes one full turn per clip.
  p.flicker = t * kTau;
  return p;
}

Pose RiderPose(const Motion& m, Clip clip, double t) {
  // The walk of a rider is the mount's; the rider keeps a steady idle seat.
  Pose p = HumanPose(m, clip == Clip::Walk ? Clip::Idle : clip, clip == Clip::Walk ? t * 2 - std::floor(t * 2) : t);
  // HumanPose derived this from the doubled time; restoring it keeps the flicker at one turn per
  // clip.
  p.flicker = t * kTau;
  if (clip == Clip::Die) {
    // Thrown back off the saddle, settling on the mount's flank as it falls.
    Pose seat = p;
    Astride(seat);
    // Keeps only backward spin and 70% of it, so the full fall of -1.57 becomes about -1.1.
    seat.spin = std::min(0.0, p.spin) * 0.7;
    return seat;
  }
  Astride(p);
  return p;
}

}  // namespace Units
