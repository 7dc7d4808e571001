#include "platform/engine/world/HealthBar.h"
#include "tests/platform/engine/world/WorldScene.h"

namespace Engine::Testing {
namespace {

constexpr Color kFill{0.1f, 0.9f, 0.1f, 1}, kTrail{1, 0.9f, 0.5f, 1}, kBack{0.1f, 0.1f, 0.4f, 1};

// Health lost shows as the trailing fill, which waits, then slides down to
// the health left; the bar keeps its size in pixels over its unit.
TEST_F(WorldScene, HealthBarTrailsTheHealthLost) {
  auto& bar = Place("unit", target).AddComponent<HealthBar>();
  bar.offset = {0, 0, 0};
  bar.size = {102, 12};
  bar.fillColor = kFill;
  bar.trailColor = kTrail;
  bar.backColor = kBack;
  game->RunFrames(1);
  bar.fill = 0.5f;
  const Vector2 centre = ScreenOf(target);
  const auto at = [&](float share) { return PixelAt({centre.x - 50 + 100 * share, centre.y}); };
  game->RunFrames(12);  // a fifth of a second
  EXPECT_TRUE(Near(at(0.25f), kFill)) << Show(at(0.25f));
  EXPECT_TRUE(Near(at(0.75f), kTrail)) << "still showing what was lost: " << Show(at(0.75f));
  game->RunFrames(60);
  EXPECT_NEAR(bar.Trail(), 0.5f, 1e-4);
  EXPECT_TRUE(Near(at(0.75f), kBack)) << "slid down to the health left: " << Show(at(0.75f));
  bar.fill = 0.9f;
  game->RunFrames(1);
  EXPECT_TRUE(Near(at(0.75f), kFill)) << "healing shows at once: " << Show(at(0.75f));
}

}  // namespace
}  // namespace Engine::Testing
