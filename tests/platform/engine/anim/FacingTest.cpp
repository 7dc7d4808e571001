/*
 * Tests for which way a unit's sprite faces. The first projects a step through a tilted camera and
 * decides by its horizontal direction on screen; the second turns a unit towards a target and
 * reads the flip on its child sprite.
 */
#include <gtest/gtest.h>

#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/engine/anim/Facing.h"

using namespace Engine;

namespace {

TEST(Facing, TurnsByTheSignOfTheScreenStep) {
  Screen::SetSize(1280, 720);
  World world;
  GameObject& eye = world.CreateObject("camera");
  eye.GetTransform().localPosition = {0, 12, -12};
  eye.GetTransform().localRotation = Quaternion::Euler(45, 0, 0);
  auto& camera = eye.AddComponent<Camera>();
  // before is the facing going in, so rows where it equals after check that the facing is kept. In
  // the last row x stays at 6, yet moving away from a perspective camera pulls the point towards
  // the middle of the screen, which from the right side is a step left.
  const struct {
    const char* name;
    Vector3 from, to;
    bool before, after;
  } cases[] = {
      {"walking left", {0, 0, 0}, {-1, 0, 0}, false, true},
      {"walking right", {0, 0, 0}, {1, 0, 0}, true, false},
      {"straight away from the camera keeps the facing", {0, 0, 0}, {0, 0, 3}, true, true},
      {"a step too small to see keeps it", {0, 0, 0}, {-0.0001f, 0, 0}, false, false},
      {"away on the right side drifts left on screen", {6, 0, 0}, {6, 0, 4}, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Facing::FacesLeft(&camera, c.from, c.to, c.before, 0.5f), c.after) << c.name;
  }
}

TEST(Facing, MirrorsTheUnitsSpritesTowardsItsTarget) {
  World world;
  GameObject& unit = world.CreateObject("unit");
  GameObject& body = world.CreateObject("body", &unit.GetTransform());
  // The sprite sits on a child while Facing sits on the unit itself, so the flip must reach down
  // the hierarchy.
  auto& sprite = body.AddComponent<SpriteRenderer>();
  auto& facing = unit.AddComponent<Facing>();
  unit.GetTransform().localPosition = {5, 0, 5};
  // The unit stands at x 5 and this world has no camera: a target at x 2 is to its left and flips
  // the sprite, one at x 9 clears the flip.
  facing.FaceTowards({2, 0, 5});
  EXPECT_TRUE(sprite.flipX);
  facing.FaceTowards({9, 0, 5});
  EXPECT_FALSE(sprite.flipX);
}

}  // namespace
