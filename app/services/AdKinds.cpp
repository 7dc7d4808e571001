/*
 * Maps the ad enums to their names by using the enum value as an array index.
 */
#include "app/services/AdKinds.h"

#include <array>

namespace {
template <std::size_t N>
std::string_view Name(const std::array<std::string_view, N>& names, int value) {
  // The sign is checked before the cast, since -1 as a size_t would be huge; values outside the
  // table give "?".
  return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)] : "?";
}
}  // namespace

// Names must keep the enum's numeric order: X2 = 1 reads the second entry.
std::string_view ToString(GiftAds v) { return Name(std::array<std::string_view, 2>{"NONE", "X2"}, int(v)); }
std::string_view ToString(ScreenAds v) {
  return Name(std::array<std::string_view, 3>{"Victory", "Defeat", "MYSTERY"}, int(v));
}
std::string_view ToString(ButtonAds v) {
  return Name(std::array<std::string_view, 3>{"AUTOFORCE", "MYSTERY", "X2"}, int(v));
}
std::string_view ToString(AdAction v) {
  return Name(std::array<std::string_view, 3>{"Trigger", "Impression", "Claim"}, int(v));
}
std::string_view ToString(AdType v) {
  return Name(std::array<std::string_view, 3>{"Force", "Reward", "Banner"}, int(v));
}
