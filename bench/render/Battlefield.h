#pragma once

#include <array>

#include "platform/engine/Camera.h"
#include "platform/engine/Game.h"

namespace Bench {

// What a battle frame draws, each under a root of its own so it can be
// measured alone.
enum class Layer { Ground, Shapes, Units, Buildings, Effects, Bars, Canvas, Count };
inline constexpr const char* kLayerNames[] = {"ground", "shapes", "units", "buildings", "effects", "bars", "canvas"};
inline constexpr int kUnits = 300, kEffects = 30;

// A battle at its busiest: a 80x96 map, 300 units clashing about a wall line
// with their shadows, team rings and health bars, 30 effects, a tower's
// range, a rally line, build sites, and the battle's interface over it.
class Battlefield {
 public:
  explicit Battlefield(Engine::Game& game);
  void ShowOnly(int layer);  // -1: nothing but the cleared screen
  void ShowAll();
  // Moves the camera along the map, as a pan does.
  void Pan(float x);
  Engine::Camera& Camera() const { return *camera_; }

 private:
  void AddGround();
  void AddArmies();
  void AddBuildings();
  void AddEffects();
  void AddMarks();
  void AddCanvas();
  Engine::GameObject& Under(Layer layer, const char* name, Engine::Vector3 at);

  Engine::Game& game_;
  Engine::Camera* camera_ = nullptr;
  std::array<Engine::GameObject*, static_cast<int>(Layer::Count)> roots_{};
};

}  // namespace Bench
