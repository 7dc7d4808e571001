#include <vector>

#include "platform/engine/world/BuildingRenderer.h"
#include "tests/platform/engine/world/WorldScene.h"

namespace Engine::Testing {
namespace {

constexpr Color kWall{0.8f, 0.2f, 0.2f, 1};
constexpr Color kFront{0.2f, 0.3f, 0.9f, 1};
constexpr Color kBack{0.2f, 0.8f, 0.3f, 1};

class BillboardTest : public WorldScene {
 protected:
  SpriteRenderer& Unit(Vector3 at, Color c) {
    auto& s = Place("unit", at).AddComponent<SpriteRenderer>();
    s.sprite = Solid(4, 4, c);
    s.size = {1, 1.8f};
    return s;
  }
};

struct SortCase {
  const char* name;
  float unitZ;  // from the wall's centre; its footprint reaches 0.5 either way
  Color seen;
};

class WallSortTest : public BillboardTest, public ::testing::WithParamInterface<SortCase> {};

// A wall sorts by its front edge: a soldier before it is drawn over it, one
// past that edge (even short of the wall's centre) under it.
TEST_P(WallSortTest, SoldierAgainstAWallFootprint) {
  const Vector3 wallAt = target;
  auto& wall = Place("wall", wallAt).AddComponent<BuildingRenderer>();
  wall.sprite = Solid(8, 8, kWall);
  wall.size = {6, 3};
  wall.footprint = {6, 1};
  const Vector3 unitAt = wallAt + Vector3{0, 0, GetParam().unitZ};
  Unit(unitAt, kFront);
  game->RunFrames(1);
  const Color got = PixelAt(ScreenOf(unitAt + Vector3{0, 0.9f, 0}));
  EXPECT_TRUE(Near(got, GetParam().seen)) << Show(got);
}

INSTANTIATE_TEST_SUITE_P(Wall, WallSortTest,
                         ::testing::Values(SortCase{"in_front", -0.8f, kFront},
                                           SortCase{"past_its_front_edge", -0.3f, kWall},
                                           SortCase{"behind", 0.9f, kWall}),
                         [](const auto& info) { return std::string(info.param.name); });

// The nearer of two overlapping units is drawn over the farther, whichever came first.
TEST_F(BillboardTest, NearerUnitsDrawOverFartherOnes) {
  for (const bool nearFirst : {true, false}) {
    SpriteRenderer* a = nullptr;
    SpriteRenderer* b = nullptr;
    if (nearFirst) a = &Unit(target, kFront);
    b = &Unit(target + Vector3{0.2f, 0, 0.5f}, kBack);
    if (!nearFirst) a = &Unit(target, kFront);
    game->RunFrames(1);
    const Color got = PixelAt(ScreenOf(target + Vector3{0.1f, 0.4f, 0.5f}));
    EXPECT_TRUE(Near(got, kFront)) << (nearFirst ? "near one enabled first: " : "far one enabled first: ") << Show(got);
    game->GetWorld().Destroy(a->Object());
    game->GetWorld().Destroy(b->Object());
    game->RunFrames(1);
  }
}

struct FrameCase {
  const char* name;
  SpriteRenderer::PixelRect frame;
  bool flipX;
  Color left, right;  // seen at 30% and 70% of its width
};

class SheetFrameTest : public BillboardTest, public ::testing::WithParamInterface<FrameCase> {};

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlueCell{0, 0, 1, 1}, kYellow{1, 1, 0, 1};

// A sheet of two 8x8 cells, each with two coloured halves: the frame picks
// the cell and the flip mirrors it, standing on the same foot, on the first
// frame (scaled as drawn) and the next (from a copy made at its size).
TEST_P(SheetFrameTest, DrawsTheFramesPixels) {
  auto sheet = Solid(16, 8, kRed);
  Paint(*sheet, {4, 0, 4, 8}, kGreen);
  Paint(*sheet, {8, 0, 4, 8}, kBlueCell);
  Paint(*sheet, {12, 0, 4, 8}, kYellow);
  auto& s = Unit(target, Color::White());
  s.sprite = sheet;
  s.size = {2, 2};
  s.frame = GetParam().frame;
  s.flipX = GetParam().flipX;
  for (const char* frame : {"first", "second"}) {
    game->RunFrames(1);
    const Color left = PixelAt(ScreenOf(target + Vector3{-0.4f, 1, 0}));
    const Color right = PixelAt(ScreenOf(target + Vector3{0.4f, 1, 0}));
    EXPECT_TRUE(Near(left, GetParam().left)) << frame << " frame, left " << Show(left);
    EXPECT_TRUE(Near(right, GetParam().right)) << frame << " frame, right " << Show(right);
  }
}

INSTANTIATE_TEST_SUITE_P(Sheet, SheetFrameTest,
                         ::testing::Values(FrameCase{"first", {0, 0, 8, 8}, false, kRed, kGreen},
                                           FrameCase{"second", {8, 0, 8, 8}, false, kBlueCell, kYellow},
                                           FrameCase{"second_mirrored", {8, 0, 8, 8}, true, kYellow, kBlueCell},
                                           FrameCase{"whole_mirrored", {}, true, kBlueCell, kGreen}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fire and magic add their light to what is under them.
TEST_F(BillboardTest, AdditiveSpritesAddLight) {
  auto& s = Unit(target, Color::White());
  s.color = {0.5f, 0.25f, 0, 1};
  s.blend = BlendMode::Additive;
  game->RunFrames(1);
  const Color got = PixelAt(ScreenOf(target + Vector3{0, 0.9f, 0}));
  EXPECT_TRUE(Near(got, {0.7f, 0.45f, 0.2f, 1})) << Show(got);
}

}  // namespace
}  // namespace Engine::Testing
