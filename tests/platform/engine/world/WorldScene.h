#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Game.h"
#include "platform/engine/Sprite.h"

namespace Engine::Testing {

inline constexpr Color kBackground{0.2f, 0.2f, 0.2f, 1};

// A headless game on the software renderer with the battle camera: pitched
// 50 degrees down, about 30 pixels a unit at the middle of a 1280x720 screen
// (here half its width and height, the same view), looking at `target` on the ground.
class WorldScene : public ::testing::Test {
 protected:
  static constexpr Vector3 target{40, 0, 40};

  void SetUp() override {
    game = std::make_unique<Game>(GameOptions{.headless = true, .width = 640, .height = 360});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    GameObject& o = game->GetWorld().CreateObject("camera");
    camera = &o.AddComponent<Camera>();
    camera->backgroundColor = kBackground;
    PlaceCamera(50, 20.8f);
  }
  void TearDown() override { game.reset(); }

  void PlaceCamera(float pitch, float distance) {
    const float r = pitch * 3.14159265f / 180;
    camera->GetTransform().localPosition = target + Vector3{0, std::sin(r), -std::cos(r)} * distance;
    camera->GetTransform().localRotation = Quaternion::Euler(pitch, 0, 0);
  }

  GameObject& Place(const std::string& name, Vector3 at) {
    GameObject& o = game->GetWorld().CreateObject(name);
    o.GetTransform().localPosition = at;
    return o;
  }

  // Where the ray through a point of the screen (pixels, y up) meets the ground, if ahead.
  std::optional<Vector2> GroundAt(float x, float y) const {
    const Ray ray = camera->ScreenPointToRay({x, y});
    if (ray.direction.y >= -1e-6f) return std::nullopt;
    const float t = -ray.origin.y / ray.direction.y;
    const Vector3 hit = ray.origin + ray.direction * t;
    return Vector2{hit.x, hit.z};
  }

  Vector2 ScreenOf(Vector3 world) const {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  Color PixelAt(Vector2 screen) const {
    return game->ReadPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }

  static std::shared_ptr<Sprite> Solid(int w, int h, Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.R8(), c.G8(), c.B8(), c.A8()));
    return std::make_shared<Sprite>(s);
  }

  static void Paint(Sprite& sprite, SDL_Rect area, Color c) {
    SDL_Surface* s = sprite.Surface();
    SDL_FillRect(s, &area, SDL_MapRGBA(s->format, c.R8(), c.G8(), c.B8(), c.A8()));
  }

  std::unique_ptr<Game> game;
  Camera* camera = nullptr;
};

inline bool Near(Color a, Color b, float tolerance = 0.06f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string Show(Color c) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", c.r, c.g, c.b);
  return text;
}

}  // namespace Engine::Testing
