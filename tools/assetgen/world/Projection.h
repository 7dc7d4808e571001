#pragma once

#include <cairo.h>

#include <initializer_list>

// How a thing standing on the ground looks from the battle camera, which
// pitches down about 50 degrees and never turns: a point's screen offset from
// the sprite's foot is x across, and its height and depth both going up the
// picture, depth shortened by the pitch. One view is all a building needs.
namespace World {

constexpr double kDepthScale = 0.75;   // a world unit of depth (z) on screen
constexpr double kHeightScale = 0.85;  // a world unit of height (y) on screen

struct Point3 {
  double x, y, z;
};

class Projection {
 public:
  Projection(double pixelsPerUnit, double footX, double footY) : ppu_(pixelsPerUnit), fx_(footX), fy_(footY) {}
  double X(const Point3& p) const { return fx_ + p.x * ppu_; }
  double Y(const Point3& p) const { return fy_ - (p.y * kHeightScale + p.z * kDepthScale) * ppu_; }
  double Ppu() const { return ppu_; }
  // A closed path through the points.
  void Polygon(cairo_t* cr, std::initializer_list<Point3> points) const;
  // The ellipse a ground circle of radius r at height y makes.
  void Disc(cairo_t* cr, double x, double y, double z, double r) const;
  // Cairo's origin at a world point, one unit = one world unit across (handy for details on a front face).
  void MoveOriginTo(cairo_t* cr, const Point3& p) const;

 private:
  double ppu_, fx_, fy_;
};

}  // namespace World
