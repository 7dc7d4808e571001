#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The developer panel's text inputs as typed (empty: leave that alone).
struct AdminFields {
  std::string gold, gem, stamina, level, map, timeScale, camera;
  std::vector<std::string> troops;  // one level a troop kind
};

// What the inputs may hold.
struct AdminLimits {
  int levels = 40;
  int maps = 6;
  int maxTroopLevel = 29;
  static constexpr int32_t kMaxAmount = 1'000'000'000;  // coins, gems or stamina added or taken at once
  static constexpr float kMaxTimeScale = 10;
  static constexpr float kMinFieldOfView = 10, kMaxFieldOfView = 120;
};

// The changes the inputs ask for, or why they are refused: every input is read before any is
// applied, and one refused input refuses them all (each refusal names its input and why).
struct AdminPlan {
  std::vector<std::string> errors;
  std::vector<std::pair<int, uint8_t>> troopLevels;  // kind, new level (0 in an input leaves it)
  std::optional<int32_t> gold, gem, stamina;
  std::optional<int> level;  // 0-based campaign level
  std::optional<int> map;    // 0-based map (three variants a map)
  std::optional<float> timeScale;
  std::optional<float> fieldOfView;

  bool Accepted() const { return errors.empty(); }
};

AdminPlan PlanAdmin(const AdminFields& fields, const AdminLimits& limits);
