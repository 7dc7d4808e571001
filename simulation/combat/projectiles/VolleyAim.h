#pragma once
// Sideways aim points of a volley: `amount` shots on a line along world x through the target,
// `angle` apart, alternating right and left of the middle.
#include "platform/sim/Fixed.h"

namespace Sim::VolleyAim {

// Aim x of shot `index` of `amount` at a target at `targetX`.
constexpr Fixed AimX(Fixed targetX, Fixed angle, int amount, int index) {
  Fixed x = targetX;
  if (amount % 2 == 0) x -= angle.Half();
  if (index % 2 == 1) return x + angle * ((index + 1) / 2);
  return x - (angle * index).Half();
}

}  // namespace Sim::VolleyAim
