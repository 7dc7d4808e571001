#include <functional>

#include "platform/engine/world/GroundLayer.h"
#include "tests/platform/engine/world/WorldScene.h"

namespace Engine::Testing {
namespace {

constexpr Color kGround{0.9f, 0.3f, 0.1f, 1};

struct GroundCase {
  const char* name;
  std::function<void(GameObject&, std::shared_ptr<Sprite>)> make;  // covers x and z in -20..20 about the object
};

class NearPlaneTest : public WorldScene, public ::testing::WithParamInterface<GroundCase> {};

// A low camera over a ground picture that reaches far behind it: the part in
// front must be drawn, pixel for pixel where the ground is, and nothing past it.
TEST_P(NearPlaneTest, GroundReachingBehindTheCameraDrawsItsVisiblePart) {
  PlaceCamera(25, 6);
  const Vector3 eye = camera->GetTransform().Position();
  // Centred behind the camera, so the picture's middle is out of sight.
  GetParam().make(Place("ground", {eye.x, 0, eye.z - 12}), Solid(8, 8, kGround));
  game->RunFrames(1);
  const float zFar = eye.z + 8;
  int inside = 0, outside = 0;
  for (int y = 2; y < 358; y += 6) {
    for (int x = 2; x < 638; x += 6) {
      // A pixel whose four corners fall on one side of the picture's edge.
      int in = 0;
      for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        const auto g = GroundAt(static_cast<float>(x + dx) + 0.5f, static_cast<float>(y + dy) + 0.5f);
        if (g && std::abs(g->x - eye.x) < 20 && g->y < zFar) ++in;
      }
      if (in != 0 && in != 4) continue;
      const Color got = game->ReadPixel(x, y);
      const Color want = in == 4 ? kGround : kBackground;
      ASSERT_TRUE(Near(got, want)) << "pixel " << x << "," << y << " is " << Show(got) << ", not " << Show(want);
      ++(in == 4 ? inside : outside);
    }
  }
  EXPECT_TRUE(inside > 0 && outside > 0) << "both sides of the edge are seen";
}

INSTANTIATE_TEST_SUITE_P(Ground, NearPlaneTest,
                         ::testing::Values(GroundCase{"quad",
                                                      [](GameObject& o, std::shared_ptr<Sprite> s) {
                                                        auto& q = o.AddComponent<GroundQuad>();
                                                        q.sprite = std::move(s);
                                                        q.size = {40, 40};
                                                      }},
                                           GroundCase{"layer",
                                                      [](GameObject& o, std::shared_ptr<Sprite> s) {
                                                        auto& l = o.AddComponent<GroundLayer>();
                                                        l.sprite = std::move(s);
                                                        l.area = {-20, -20, 40, 40};
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine::Testing
