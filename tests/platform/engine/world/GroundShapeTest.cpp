/*
 * Draws each ground shape through the scene's perspective camera and compares sampled pixels with
 * a geometric description of the same shape. A ShapeCase pairs the code that builds the shape with
 * functions giving its coverage and colour as offsets from the centre. The test casts pixels back
 * to the ground, asks those functions what should be there, and reads the screen to compare.
 * Numbers in a case's builder and in its functions must therefore change together.
 */
#include <algorithm>
#include <functional>

#include "platform/engine/world/GroundShapes.h"
#include "tests/platform/engine/world/WorldScene.h"

namespace Engine::Testing {
namespace {

constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};
constexpr Color kBlue{0.1f, 0.2f, 0.9f, 1};

// Projects p onto the line through a and b, then clamps to the segment, so points past an end
// measure to that end and give round caps. The points a and b must differ, or the division is by
// zero.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float t = std::clamp(Vector2::Dot(p - a, ab) / ab.SqrLength(), 0.0f, 1.0f);
  return Vector2::Distance(p, a + ab * t);
}

struct ShapeCase {
  const char* name;
  std::function<void(GameObject&)> make;
  // Where the shape covers the ground (offset from its centre), and its colour there.
  std::function<bool(Vector2)> covers;
  // Asked only about points whose surrounding samples are all covered, so it needs no answer for
  // the outside.
  std::function<Color(Vector2)> colour;
};

class GroundShapeTest : public WorldScene, public ::testing::WithParamInterface<ShapeCase> {};

// The shape's pixels are where its outline falls on the ground in
// perspective, in its colour, and the ground around is untouched.
TEST_P(GroundShapeTest, ColoursExactlyTheGroundItCovers) {
  GetParam().make(Place("shape", target));
  game->RunFrames(1);
  // A ray that misses the ground counts as uncovered. Ground points carry world z in their y.
  const auto covers = [&](float x, float y) {
    const auto g = GroundAt(x, y);
    return g && GetParam().covers({g->x - target.x, g->y - target.z});
  };
  int inside = 0, outside = 0;
  for (int y = 60; y < 300; y += 3) {
    for (int x = 160; x < 480; x += 3) {
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      int in = 0;
      // Samples the corners of a 3 pixel square around the pixel's centre.
      for (const auto& [dx, dy] : {std::pair{-1.5f, -1.5f}, {1.5f, -1.5f}, {-1.5f, 1.5f}, {1.5f, 1.5f}}) {
        in += covers(cx + dx, cy + dy) ? 1 : 0;
      }
      // A mixed result means the outline passes close by, where the drawn colour may be a blend,
      // so the pixel is left out.
      if (in != 0 && in != 4) continue;
      const auto g = GroundAt(cx, cy);
      // g is read only when all four corners met the ground around it.
      const Color want = in == 4 ? GetParam().colour({g->x - target.x, g->y - target.z}) : kBackground;
      const Color got = game->ReadPixel(x, y);
      ASSERT_TRUE(Near(got, want, 0.08f)) << "pixel " << x << "," << y << " is " << Show(got) << ", not " << Show(want);
      ++(in == 4 ? inside : outside);
    }
  }
  // Without this, a shape that is out of view or fills the whole sampled area would pass with one
  // side never compared.
  EXPECT_TRUE(inside > 0 && outside > 0) << "both sides of the outline are seen";
}

const Vector2 kLine[3] = {{-4, -1}, {0, 2}, {4, -1}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, GroundShapeTest,
    ::testing::Values(ShapeCase{"disc",
                                [](GameObject& o) {
                                  auto& d = o.AddComponent<GroundDisc>();
                                  d.radius = 3;
                                  d.color = kRed;
                                },
                                [](Vector2 p) { return p.Length() < 3; }, [](Vector2) { return kRed; }},
                      ShapeCase{"gradient",
                                [](GameObject& o) {
                                  auto& d = o.AddComponent<GroundGradientDisc>();
                                  d.radius = 3;
                                  d.color = kRed;
                                  d.edgeColor = kBlue;
                                },
                                [](Vector2 p) { return p.Length() < 3; },
                                [](Vector2 p) { return Color::Lerp(kRed, kBlue, p.Length() / 3); }},
                      ShapeCase{"ring",
                                [](GameObject& o) {
                                  auto& r = o.AddComponent<GroundRing>();
                                  r.radius = 4;
                                  r.width = 1.5f;
                                  r.color = kBlue;
                                },
                                [](Vector2 p) { return p.Length() < 4 && p.Length() > 2.5f; },
                                [](Vector2) { return kBlue; }},
                      ShapeCase{"turned rectangle",
                                [](GameObject& o) {
                                  o.GetTransform().localRotation = Quaternion::Euler(0, 30, 0);
                                  auto& r = o.AddComponent<GroundRectangle>();
                                  r.size = {6, 2};
                                  r.color = kRed;
                                },
                                [](Vector2 p) {
                                  // Into the rectangle's own axes (turned 30 degrees about y).
                                  const float c = std::cos(0.5235988f), s = std::sin(0.5235988f);
                                  // The offset (2.6, -1.5) becomes about (3, 0), the middle of the
                                  // rectangle's short side.
                                  const Vector2 local{c * p.x - s * p.y, s * p.x + c * p.y};
                                  return std::abs(local.x) < 3 && std::abs(local.y) < 1;
                                },
                                [](Vector2) { return kRed; }},
                      ShapeCase{"line",
                                [](GameObject& o) {
                                  auto& l = o.AddComponent<GroundLine>();
                                  l.points.assign(std::begin(kLine), std::end(kLine));
                                  l.width = 1;
                                  l.color = Color(kBlue.r, kBlue.g, kBlue.b, 0.5f);
                                },
                                [](Vector2 p) {
                                  return std::min(DistanceToSegment(p, kLine[0], kLine[1]),
                                                  DistanceToSegment(p, kLine[1], kLine[2])) < 0.5f;
                                },
                                // Half over the background, once even where the segments meet.
                                [](Vector2) { return Color::Lerp(kBackground, kBlue, 0.5f); }}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here, so "turned rectangle"
      // becomes "turned_rectangle".
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

}  // namespace
}  // namespace Engine::Testing
