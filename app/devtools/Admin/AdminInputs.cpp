/*
 * Checks the panel's text and turns it into typed changes without touching the game. PlanAdmin
 * passes each field through one Reader, which returns a value, or nothing for an empty or refused
 * input, and adds each refusal to the plan's errors. Reading goes on after a refusal, so one Save
 * reports all the wrong inputs together.
 */
#include "app/devtools/Admin/AdminInputs.h"

#include <charconv>
#include <cmath>

namespace {

std::string Trimmed(const std::string& text) {
  const auto from = text.find_first_not_of(" \t");
  if (from == std::string::npos) return {};
  // For "  12 " the first kept character is at 2 and the last at 3, so 3 - 2 + 1 = 2 characters
  // remain.
  return text.substr(from, text.find_last_not_of(" \t") - from + 1);
}

template <class T>
std::optional<T> ReadWhole(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  // from_chars does not accept a leading plus, so it is stepped over: "+5" reads as 5.
  const auto [at, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, value);
  // The number must use up the whole text, so "12x" is refused, and so is a value too large for T.
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

// Reads one input into the plan: empty leaves it, a refusal says which input and why.
class Reader {
 public:
  explicit Reader(AdminPlan& plan) : plan_(plan) {}

  // Both an empty and a refused input return nothing; only the added error tells them apart.
  std::optional<long long> Whole(const std::string& name, const std::string& input, long long low, long long high) {
    const std::string text = Trimmed(input);
    if (text.empty()) return std::nullopt;
    const auto value = ReadWhole<long long>(text);
    if (!value || *value < low || *value > high) {
      Refuse(name, text, "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
      return std::nullopt;
    }
    return value;
  }

  // Finite and above low (or at it, when low is allowed), at most high.
  std::optional<float> Number(const std::string& name, const std::string& input, float low, bool lowAllowed, float high,
                              const std::string& range) {
    const std::string text = Trimmed(input);
    if (text.empty()) return std::nullopt;
    // from_chars also reads "inf" and "nan" as floats, which is why the value must be finite as
    // well as in range.
    const auto value = ReadWhole<float>(text);
    const bool inside =
        value && std::isfinite(*value) && (*value > low || (lowAllowed && *value == low)) && *value <= high;
    if (!inside) {
      Refuse(name, text, range);
      return std::nullopt;
    }
    return value;
  }

 private:
  void Refuse(const std::string& name, const std::string& text, const std::string& wanted) {
    plan_.errors.push_back(name + ": '" + text + "' refused, give " + wanted);
  }
  AdminPlan& plan_;
};

}  // namespace

AdminPlan PlanAdmin(const AdminFields& fields, const AdminLimits& limits) {
  AdminPlan plan;
  Reader read(plan);
  for (std::size_t i = 0; i < fields.troops.size(); ++i) {
    const auto level =
        read.Whole("Troop " + std::to_string(i + 1) + " level", fields.troops[i], 0, limits.maxTroopLevel);
    // A level of 0 adds no entry. The cast to uint8_t keeps the value only while maxTroopLevel is
    // at most 255.
    if (level && *level != 0) plan.troopLevels.emplace_back(static_cast<int>(i), static_cast<uint8_t>(*level));
  }
  // A billion either way fits in int32_t, so the casts below lose nothing.
  const long long amount = AdminLimits::kMaxAmount;
  if (auto v = read.Whole("Coins", fields.gold, -amount, amount)) plan.gold = static_cast<int32_t>(*v);
  if (auto v = read.Whole("Gems", fields.gem, -amount, amount)) plan.gem = static_cast<int32_t>(*v);
  if (auto v = read.Whole("Stamina", fields.stamina, -amount, amount)) plan.stamina = static_cast<int32_t>(*v);
  // Levels and maps are typed from 1 but planned from 0: "1" becomes 0.
  if (auto v = read.Whole("Level", fields.level, 1, limits.levels)) plan.level = static_cast<int>(*v) - 1;
  if (auto v = read.Whole("Map", fields.map, 1, limits.maps)) plan.map = static_cast<int>(*v) - 1;
  plan.timeScale = read.Number("Time scale", fields.timeScale, 0, false, AdminLimits::kMaxTimeScale,
                               "a number above 0 and at most 10");
  plan.fieldOfView = read.Number("Camera field of view", fields.camera, AdminLimits::kMinFieldOfView, true,
                                 AdminLimits::kMaxFieldOfView, "degrees from 10 to 120");
  if (plan.Accepted()) return plan;
  // A refused plan carries its errors alone, so values that were read correctly cannot be applied
  // by mistake.
  AdminPlan refused;
  refused.errors = std::move(plan.errors);
  return refused;
}
