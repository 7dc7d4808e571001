#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/framework/GameSpeed.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"

// The battle front end's constants and its two screen/world helpers.
class FrontConstains {
 public:
  static inline const std::string S_Layer_Constructor = "Front_Constructor";
  static inline const std::string S_Layer_BuildArena = "Front_Build_Space";
  static inline const std::string S_Layer_Ground = "Ground";

  static constexpr int C_LayerConstructor = 30;
  static constexpr int C_LayerBuildArena = 31;
  static constexpr int C_LayerGround = 15;
  static constexpr int C_GoldMine = 0;
  static constexpr float AHour = 1800;  // seconds per stamina refill step
  static constexpr int AddStamina = 10;

  // The scene's layer index of a layer name; -1 for a name the battle does not use.
  static int LayerOf(std::string_view name);
  static inline const int LayerConstructor = LayerOf(S_Layer_Constructor);
  static inline const int LayerBuildArena = LayerOf(S_Layer_BuildArena);
  static inline const int LayerGround = LayerOf(S_Layer_Ground);

  // The game's configured time scale, restored after every pause.
  static inline float& TimeScale = GameSpeed::TimeScale;
  // The store page the forced-update popup opens is the "store" link of the
  // services' settings (services.json), not a built-in address.

  // The ground point (y = 0) under a screen position in pixels; none when
  // the ray through it never comes down to the ground in front of the camera.
  static std::optional<Engine::Vector3> GetWorldPosFromScreenPos(Engine::Vector3 ScreenPos,
                                                                 const Engine::Camera& camera);
  // Whether a world point is in front of the battle camera and strictly inside its view.
  static bool CheckPosInScreen(Engine::Vector3 pos);
};
