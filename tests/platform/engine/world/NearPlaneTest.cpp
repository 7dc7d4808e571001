#include <functional>

#include "platform/engine/world/GroundLayer.h"
#include "tests/platform/engine/world/WorldScene.h"

namespace Engine::Testing {
namespace {

constexpr Color kGround{0.9f, 0.3f, 0.1f, 1};

struct GroundCase {
  const char* name;
  float turn;                                                      // degrees about y
  std::function<void(GameObject&, std::shared_ptr<Sprite>)> make;  // covers x and z in -20..20 of the object's axes
};

class NearPlaneTest : public WorldScene, public ::testing::WithParamInterface<GroundCase> {};

// A low camera over a ground picture that reaches far behind it: the part in
// front must be drawn, pixel for pixel where the ground is, and nothing past it.
TEST_P(NearPlaneTest, GroundReachingBehindTheCameraDrawsItsVisiblePart) {
  PlaceCamera(25, 6);
  const Vector3 eye = camera->GetTransform().Position();
  // Centred behind the camera, so the picture's middle is out of sight.
  GameObject& ground = Place("ground", {eye.x, 0, eye.z - 12});
  ground.GetTransform().localRotation = Quaternion::Euler(0, GetParam().turn, 0);
  GetParam().make(ground, Solid(8, 8, kGround));
  game->RunFrames(1);
  const Quaternion unturn = ground.GetTransform().Rotation().Inverse();
  const auto covers = [&](Vector2 g) {
    const Vector3 local = unturn * (Vector3{g.x, 0, g.y} - ground.GetTransform().Position());
    return std::abs(local.x) < 20 && std::abs(local.z) < 20;
  };
  int inside = 0, outside = 0;
  for (int y = 2; y < 358; y += 6) {
    for (int x = 2; x < 638; x += 6) {
      // A pixel whose four corners fall on one side of the picture's edge.
      int in = 0;
      for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        const auto g = GroundAt(static_cast<float>(x + dx) + 0.5f, static_cast<float>(y + dy) + 0.5f);
        if (g && covers(*g)) ++in;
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

// Turned, the quad is geometry cut at the near plane; the layer is strips.
INSTANTIATE_TEST_SUITE_P(Ground, NearPlaneTest,
                         ::testing::Values(GroundCase{"turned_quad", 30,
                                                      [](GameObject& o, std::shared_ptr<Sprite> s) {
                                                        auto& q = o.AddComponent<GroundQuad>();
                                                        q.sprite = std::move(s);
                                                        q.size = {40, 40};
                                                      }},
                                           GroundCase{"layer", 0,
                                                      [](GameObject& o, std::shared_ptr<Sprite> s) {
                                                        auto& l = o.AddComponent<GroundLayer>();
                                                        l.sprite = std::move(s);
                                                        l.area = {-20, -20, 40, 40};
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine::Testing
