#pragma once

// The humanoid rig every two-legged unit is drawn on: proportions per kind, a
// pose per frame (joint angles), and the joint positions that follow from both.
// Pixels at the reference scale, facing right, the foot point at the origin,
// y down. Angles are from straight down; positive turns towards the facing.
namespace Units {

struct Point {
  double x = 0, y = 0;
};
Point operator+(Point a, Point b);
Point Along(Point from, double angle, double length);

struct Build {
  double thigh = 13, shin = 13;  // leg segments
  double torso = 22;             // hip to neck
  double headRadius = 10.5;
  double shoulderWidth = 9;  // between the near and the far shoulder
  double hipWidth = 6;
  double upperArm = 11.5, forearm = 11;
  double armRadius = 4, legRadius = 4.6, handRadius = 3.4;
  double chest = 10.5, waist = 8;  // half widths of the torso
  double hunch = 0;                // a standing forward lean (orcs)
};

struct Arm {
  double shoulder = 0, elbow = 0;  // elbow adds to the shoulder's angle
};
struct Leg {
  double hip = 0, knee = 0;  // the knee bends the shin backwards
};

struct Pose {
  double x = 0, y = 0;  // hip offset; y is added after grounding
  double lean = 0;      // torso, positive leans forward
  double head = 0;      // head tilt
  Arm nearArm, farArm;  // near: the weapon arm, towards the viewer
  Leg nearLeg, farLeg;
  double weapon = 3.0;   // the held weapon's direction, absolute
  double offhand = 0;    // the shield's or bow's tilt
  double spin = 0;       // the whole figure about the hip (falls)
  bool grounded = true;  // lift the hip so the lowest foot stands on the ground
  double glow = 0;       // 0..1 the kind's skill glow
  double stretch = 1;    // vertical squash and stretch about the foot
  double mouth = 0;      // 0 closed, 1 a shout
  double draw = 0;       // 0..1 how far a bow string is pulled
  bool holding = true;   // the weapon is in hand (not thrown)
  double flicker = 0;    // a phase that loops with the clip: flames, a cape's flutter
};

// Joint positions of one pose.
struct Skeleton {
  Point hip, neck, head;
  Point nearShoulder, nearElbow, nearHand;
  Point farShoulder, farElbow, farHand;
  Point nearHip, nearKnee, nearFoot;
  Point farHip, farKnee, farFoot;
  double torsoAngle = 0;  // the torso's direction from the hip, from straight up
};

Skeleton Solve(const Build& build, const Pose& pose);

}  // namespace Units
