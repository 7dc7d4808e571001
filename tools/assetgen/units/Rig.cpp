/*
 * Turns a build and a pose into joint positions by chaining segments outwards from the hip. Solve
 * first places every joint with the hip at height zero, then turns them all about the hip, and
 * last moves them so that the lowest one touches the ground at y = 0. That order matters, because
 * the turn decides which joint is lowest.
 */
#include "units/Rig.h"

#include <algorithm>
#include <cmath>

namespace Units {

namespace {

// The far foot stands a little higher: it is further from the camera.
constexpr double kFarDepth = 2.0;

// With y down, a positive angle carries points above the pivot towards the facing, the same sense
// as a positive lean.
Point Rotate(Point p, Point about, double angle) {
  const double dx = p.x - about.x, dy = p.y - about.y, c = std::cos(angle), s = std::sin(angle);
  return {about.x + dx * c - dy * s, about.y + dx * s + dy * c};
}

}  // namespace

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
// Angle 0 points down, pi / 2 to the facing side and pi up, hence sine for x and cosine for y. A
// negative length steps backwards.
Point Along(Point from, double angle, double length) {
  return {from.x + std::sin(angle) * length, from.y + std::cos(angle) * length};
}

Skeleton Solve(const Build& b, const Pose& pose) {
  Skeleton s;
  s.hip = {pose.x, 0};
  s.nearHip = {s.hip.x - b.hipWidth / 2, s.hip.y};
  s.farHip = {s.hip.x + b.hipWidth / 2, s.hip.y - 1};
  s.nearKnee = Along(s.nearHip, pose.nearLeg.hip, b.thigh);
  // Subtracting the knee folds the shin behind the thigh, whereas elbows are added and fold
  // forwards.
  s.nearFoot = Along(s.nearKnee, pose.nearLeg.hip - pose.nearLeg.knee, b.shin);
  s.farKnee = Along(s.farHip, pose.farLeg.hip, b.thigh);
  s.farFoot = Along(s.farKnee, pose.farLeg.hip - pose.farLeg.knee, b.shin);

  s.torsoAngle = pose.lean + b.hunch;
  // Converts a lean measured from straight up into the from-straight-down angle Along expects.
  const double up = M_PI - s.torsoAngle;
  s.neck = Along(s.hip, up, b.torso);
  s.head = Along(s.neck, up - pose.head, b.headRadius * 0.85);
  const Point across{std::cos(s.torsoAngle) * b.shoulderWidth / 2, std::sin(s.torsoAngle) * b.shoulderWidth / 2};
  // The shoulders sit 3 pixels below the neck along the torso, spread at right angles to it.
  const Point top = Along(s.neck, up, -3);
  s.nearShoulder = {top.x - across.x, top.y - across.y};
  s.farShoulder = {top.x + across.x, top.y + across.y - 1};
  // Arm angles are relative to the torso, so leaning forward also swings the hands forward.
  const double nearUpper = pose.nearArm.shoulder + s.torsoAngle, farUpper = pose.farArm.shoulder + s.torsoAngle;
  const double nearForearm = nearUpper + pose.nearArm.elbow, farForearm = farUpper + pose.farArm.elbow;
  s.nearElbow = Along(s.nearShoulder, nearUpper, b.upperArm);
  s.nearHand = Along(s.nearElbow, nearForearm, b.forearm);
  s.farElbow = Along(s.farShoulder, farUpper, b.upperArm);
  s.farHand = Along(s.farElbow, farForearm, b.forearm);

  // Turn the whole figure about the hip (a fall), then stand its lowest point on the
  // ground: the feet when standing, a knee when kneeling, the back when lying.
  struct Joint {
    Point* at;
    double radius;
  };
  // Lists every joint of the skeleton; one left out would miss the turn and the drop to the
  // ground. Each radius is the flesh around the joint.
  const Joint joints[] = {{&s.hip, b.legRadius},         {&s.neck, b.armRadius},
                          {&s.head, b.headRadius},       {&s.nearShoulder, b.armRadius},
                          {&s.nearElbow, b.armRadius},   {&s.nearHand, b.handRadius},
                          {&s.farShoulder, b.armRadius}, {&s.farElbow, b.armRadius},
                          {&s.farHand, b.handRadius},    {&s.nearHip, b.legRadius},
                          {&s.nearKnee, b.legRadius},    {&s.nearFoot, 0},
                          {&s.farHip, b.legRadius},      {&s.farKnee, b.legRadius + kFarDepth},
                          {&s.farFoot, kFarDepth}};
  const Point pivot = s.hip;
  double lowest = -1e9;
  for (const Joint& j : joints) {
    *j.at = Rotate(*j.at, pivot, pose.spin);
    lowest = std::max(lowest, j.at->y + j.radius);
  }
  // Default build, straight legs: the far foot counts as 25 + 2 = 27, so the hip rises to y = -27.
  const double lift = pose.grounded ? lowest : 0;
  for (const Joint& j : joints) {
    j.at->y += pose.y - lift;
    // Scaling comes after grounding, so a joint at y = 0 stays put.
    j.at->y *= pose.stretch;
  }
  s.torsoAngle += pose.spin;
  return s;
}

}  // namespace Units
